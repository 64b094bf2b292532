#pragma once

#include "records/economy/RewardItemData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// A medal of the weekly tournament.
struct TopRunBracketData {
    std::string Bracket;  ///< Its id, as the backend names it; a bracket the backend does not know is left out.
    std::string Name;     ///< A text key of the medal's name; an unknown key shows as itself.
    int SortingOrder = 0; ///< The lower is the lesser medal; equal ones keep their order in the list.
    std::vector<Shared<RewardWithFallback>> Rewards; ///< What the medal pays at the week's end; empty for nothing.
};

struct TopRunRulesData {
    std::vector<Shared<TopRunBracketData>> Brackets; ///< In any order; empty leaves every player without a medal.
};

/// The game-data section "topRun".
struct TopRunData {
    int UpdateFrequency = 900; ///< Seconds between two refreshes of the group, 1 or more; 0 or less asks at every look.
    /// The country codes that the player may choose from, such as "us"; each needs a flag and a name. One that is not
    /// listed is never adopted, and "cz", the fallback, must be listed.
    std::vector<std::string> Countries;
    TopRunRulesData Rules; ///< Its medals.
};

} // namespace VORN::Tarnox
