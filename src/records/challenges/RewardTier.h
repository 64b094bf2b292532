#pragma once

#include "records/economy/RewardItemData.h"
#include "records/economy/RewardWithFallback.h"

#include <vector>

namespace VORN::Tarnox {

struct RewardTier {
    /// Required, 1 or more, before the requirement multiplier; the player's copy never goes below 0.
    int RequiredScore = 0;
    bool AdRequired = false;    ///< The player watches an ad to claim it (or may, with an optional multiplier).
    int OptionalMultiplier = 0; ///< Above 0 the ad is optional, and multiplies the rewards by this; else ignored.
    int GroupId = 0;            ///< Its stage, from 0; the highest one sets the number of stages.
    bool IsUnique = false;      ///< Copied into each instance.
    /// Required, one or more; each is copied into the instance. With none the tier grants nothing.
    std::vector<Shared<RewardWithFallback>> Rewards;
};

} // namespace VORN::Tarnox
