#pragma once

#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

struct AchievementTierData {
    int Goal = 0; ///< Required; a count, or seconds for a time-based type; 0 or more. Only a save import reads it.
    Shared<RewardItemData> Reward; ///< Required; for collecting the tier.
};

} // namespace VORN::Tarnox
