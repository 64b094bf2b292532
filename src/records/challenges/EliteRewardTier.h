#pragma once

#include "records/challenges/RewardTier.h"

#include <string>

namespace VORN::Tarnox {

struct EliteRewardTier : RewardTier {
    std::string Label; ///< Required; a text key.
};

} // namespace VORN::Tarnox
