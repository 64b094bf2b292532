#pragma once

#include "records/economy/RewardOrigin.h"

#include <string>

namespace VORN::Tarnox {

/// A box that was won and is not yet opened.
struct PendingLootboxItem {
    std::string LootboxID;                                ///< A loot box id; an unknown one opens to nothing, logged.
    int Priority = 0;                                     ///< Lower opens first.
    RewardOrigin Origin = RewardOrigin::Default;          ///< Why it was won; an unknown name reads as `Default`.
    RewardOrigin AnalyticsOrigin = RewardOrigin::Default; ///< Reported when the box is opened.
};

} // namespace VORN::Tarnox
