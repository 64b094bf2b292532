#pragma once

#include "foundation/signals/EventVariable.h"

namespace VORN::Tarnox {

/// What the run's score, HUD and graphics need to know of the powers in effect.
class ActivePowerups final : public DataAsset {
public:
    Ref<BoolVariable> DoubleCoinsPowerupActive;
    Ref<IntVariable> HeadstartTier;
    Ref<IntVariable> ScoreBoosterTier;
};

} // namespace VORN::Tarnox
