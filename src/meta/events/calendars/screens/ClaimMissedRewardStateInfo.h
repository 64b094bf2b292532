#pragma once

#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"
#include "ui/navigation/StateInfo.h"

#include <vector>

namespace VORN::Tarnox {

struct CalendarInstanceData;

/// A missed day of a calendar, for the late-claim popup: what it pays and the prices that claim it.
struct ClaimMissedRewardStateInfo : StateInfo {
    std::vector<Currency> SkipPrices;
    RewardList Rewards;
    int Index = 0; ///< The day's `Index`.
    Shared<Tarnox::CalendarInstanceData> CalendarInstanceData;
};

} // namespace VORN::Tarnox
