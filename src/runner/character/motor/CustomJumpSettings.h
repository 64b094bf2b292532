#pragma once

#include "runner/character/motor/CharacterCollision.h"
#include "runner/character/motor/CharacterMotorAbilities.h"
#include "runner/world/CharacterMotorEvents.h"

namespace VORN::Tarnox {

/// A jump along an authored curve.
struct CustomJumpSettings {
    AnimationCurve HeightCurve; ///< The share of `Height`, over the jump from 0 to 1.
    float Speed = 0;
    float Height = 0;
    float Distance = 0;
    float ApexTime = 0; ///< Where the fall begins, from 0 to 1.
    bool DisableDoubleTapDuringJump = false;
    bool EnableFastDive = false;
    bool DisallowJump = false;
    bool IsUserTriggeredJump = false;
};

} // namespace VORN::Tarnox
