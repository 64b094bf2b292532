#pragma once

#include "records/economy/RewardItemData.h"
#include "records/economy/RewardWithFallback.h"

#include <vector>

namespace VORN::Tarnox {

struct CalendarRewardDayData {
    int Day = 0; ///< From 1.
    /// What the day grants, each with its fallback.
    std::vector<Shared<RewardWithFallback>> Rewards;
    bool IsSpecial = false; ///< Shown as a special day.
};

} // namespace VORN::Tarnox
