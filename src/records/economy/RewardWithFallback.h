#pragma once

#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

struct RewardWithFallback {
    Shared<RewardItemData> Reward;
    Shared<RewardItemData> FallbackReward; ///< Given when `Reward` no longer can be; without it a global fallback is.
};

} // namespace VORN::Tarnox
