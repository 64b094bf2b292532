#pragma once

#include "records/economy/RewardItemData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// A medal of the weekly tournament.
struct TopRunBracketData {
    std::string Bracket;  ///< Its id.
    std::string Name;     ///< A text key.
    int SortingOrder = 0; ///< The lower is the lesser medal.
    std::vector<Shared<RewardWithFallback>> Rewards;
};

struct TopRunRulesData {
    std::vector<Shared<TopRunBracketData>> Brackets;
};

/// The game-data section "topRun".
struct TopRunData {
    int UpdateFrequency = 900;          ///< Seconds between two refreshes of the group.
    std::vector<std::string> Countries; ///< The codes that the player may choose from.
    TopRunRulesData Rules;
};

} // namespace VORN::Tarnox
