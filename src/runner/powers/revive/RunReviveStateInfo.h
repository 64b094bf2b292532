#pragma once

#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

class BaseActiveReviveBonus;

/// What is on offer after a death.
struct RunReviveStateInfo : StateInfo {
    bool ReviveForKeys = false;
    bool ReviveForAds = false;
    int CurrentKeys = 0; ///< Those usable for a revive: the run's and the wallet's.
    int KeyCost = 0;
    Shared<BaseActiveReviveBonus> Bonus; ///< May be null.

    bool HasMultipleRewards() const;
};

} // namespace VORN::Tarnox
