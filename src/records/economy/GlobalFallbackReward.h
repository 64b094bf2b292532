#pragma once

#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

enum class GlobalFallbackRewardType {
    Flat,
    Ratio, ///< The amount is multiplied by the replaced reward's value.
};

struct GlobalFallbackReward {
    GlobalFallbackRewardType Type = GlobalFallbackRewardType::Flat; ///< Required; an unknown name reads as `Flat`.
    float Amount = 0; ///< Required; the amount given, or the factor of the replaced value; the fraction is cut.
    Shared<RewardItemData> Reward; ///< Its value is not used.
};

} // namespace VORN::Tarnox
