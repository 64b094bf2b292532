#pragma once

#include "records/economy/RewardItemData.h"
#include "records/economy/RewardWithFallback.h"

#include <vector>

namespace VORN::Tarnox {

struct CalendarRewardDayData {
    int Day = 0; ///< From 1. Nothing reads it yet.
    /// What the day grants, each with its fallback. Nothing reads it yet.
    std::vector<Shared<RewardWithFallback>> Rewards;
    bool IsSpecial = false; ///< Shown as a special day. Nothing reads it yet.
};

} // namespace VORN::Tarnox
