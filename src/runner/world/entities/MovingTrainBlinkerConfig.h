#pragma once

#include "engine/animation/AnimationCurve.h"
#include "runner/world/entities/TarnoxEntity.h"

namespace VORN::Tarnox {

class MovingTrainBlinkerConfig final : public DataAsset {
public:
    AnimationCurve Animation; ///< The lamps are lit where it is nearer to 1 than to 0.
    float Duration = 0;       ///< Seconds for one blink.
    int Loops = 0;
};

} // namespace VORN::Tarnox
