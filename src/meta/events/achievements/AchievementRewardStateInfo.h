#pragma once

#include "core/Ref.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

class Achievement;

/// What the achievement reward view collects once the player confirms it.
struct AchievementRewardStateInfo : StateInfo {
    Shared<Tarnox::Achievement> Achievement;
    int CurrentTier = 0; ///< The tier being paid, 0 to 3.
};

} // namespace VORN::Tarnox
