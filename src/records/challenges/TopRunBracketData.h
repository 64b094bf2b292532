#pragma once

#include "records/economy/RewardItemData.h"
#include "records/economy/RewardWithFallback.h"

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

} // namespace VORN::Tarnox
