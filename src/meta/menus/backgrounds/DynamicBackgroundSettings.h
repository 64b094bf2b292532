#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"

namespace VORN::Tarnox {

enum class ParticleDirection { ByContext, Regular, Reversed };

struct DynamicBackgroundSettings {
    bool ShowParticles = false;
    ParticleDirection Direction = ParticleDirection::ByContext;
    bool ChangeParticleSpeed = false;
    float ParticleSpeedChangeTime = 0;       ///< Real seconds.
    AnimationCurve ParticleSpeedChangeCurve; ///< The simulation speed, from time 0 to 1.
};

} // namespace VORN::Tarnox
