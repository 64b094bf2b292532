#pragma once

#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/IntVariable.h"

namespace VORN::Tarnox {

/// What the run's score, HUD and graphics need to know of the powers in effect.
class ActivePowerups final : public DataAsset {
public:
    /// Before each run. From the first call on, the run's multiplier follows the score booster's tier.
    void Reset();

    Ref<BoolVariable> DoubleCoinsPowerupActive;
    Ref<IntVariable> HeadstartTier;
    Ref<IntVariable> ScoreBoosterTier;
};

} // namespace VORN::Tarnox
