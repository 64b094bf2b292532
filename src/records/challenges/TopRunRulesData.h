#pragma once

#include "records/challenges/TopRunBracketData.h"
#include "records/economy/RewardItemData.h"

#include <vector>

namespace VORN::Tarnox {

struct TopRunRulesData {
    std::vector<Shared<TopRunBracketData>> Brackets; ///< In any order; empty leaves every player without a medal.
};

} // namespace VORN::Tarnox
