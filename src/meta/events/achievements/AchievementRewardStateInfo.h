#pragma once

#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

// TODO(achievements): the achievement itself, and the screen that takes this payload.
struct AchievementRewardStateInfo : StateInfo {
    int CurrentTier = 0;
};

} // namespace VORN::Tarnox
