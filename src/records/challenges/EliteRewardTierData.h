#pragma once

#include "records/challenges/RewardTierData.h"

#include <string>

namespace VORN::Tarnox {

struct EliteRewardTierData : RewardTierData {
    std::string Label; ///< A text key.
};

} // namespace VORN::Tarnox
