#pragma once

#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

/// The prize for claiming enough days.
struct MegaReward {
    int TotalClaimsToUnlock = 0;   ///< Days claimed, 1 or more.
    bool ExpirationUnlock = false; ///< It counts as unlocked only while the calendar is active.
    RewardList MainRewardPool;     ///< One or more, in order of preference.
    /// Required; when no reward of the pool can be granted.
    Shared<RewardItemData> FallbackReward;
};

} // namespace VORN::Tarnox
