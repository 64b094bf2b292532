#pragma once

#include "records/economy/RewardItemData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// A medal of the weekly tournament.
struct TopRunBracketData {
    std::string Bracket;  ///< Its id, as the backend names it; a bracket the backend does not know is left out.
    std::string Name;     ///< A text key; nothing reads it yet.
    int SortingOrder = 0; ///< The lower is the lesser medal; equal ones keep their order in the list.
    std::vector<Shared<RewardWithFallback>> Rewards; ///< What the medal grants; nothing reads them yet.
};

struct TopRunRulesData {
    std::vector<Shared<TopRunBracketData>> Brackets; ///< In any order; empty leaves every player without a medal.
};

/// The game-data section "topRun".
struct TopRunData {
    int UpdateFrequency = 900; ///< Seconds between two refreshes of the group; nothing reads it yet.
    /// The country codes that the player may choose from, such as "us"; nothing reads them yet.
    std::vector<std::string> Countries;
    TopRunRulesData Rules; ///< Its medals.
};

} // namespace VORN::Tarnox
