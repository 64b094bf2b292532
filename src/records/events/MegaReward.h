#pragma once

#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

/// The prize for claiming enough days.
struct MegaReward {
    int TotalClaimsToUnlock = 0;   ///< Days claimed, 1 or more. Nothing reads it yet.
    bool ExpirationUnlock = false; ///< It counts as unlocked only while the calendar is active. Nothing reads it yet.
    RewardList MainRewardPool;     ///< One or more, in order of preference. Nothing reads it yet.
    /// Required; when no reward of the pool can be granted. Nothing reads it yet.
    Shared<RewardItemData> FallbackReward;
};

} // namespace VORN::Tarnox
