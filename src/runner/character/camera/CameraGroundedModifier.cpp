/*
 * Replaces the height in the context and leaves the other two axes as they were.
 */
#include "runner/character/camera/CameraGroundedModifier.h"

#include "runner/character/CharacterInfo.h"
#include "runner/character/camera/CameraConfig.h"

namespace VORN::Tarnox {

bool CameraGroundedModifier::Apply(CameraContext& context) {
    const CharacterMotor& motor = Motor();
    // Once the body's center is below the last ground, as in a fall, the height already in the
    // context stands.
    if (motor.WorldBodyCenterPosition().y < motor.LastGroundedY()) {
        return false;
    }
    context.Position.y = motor.LastGroundedY() + Config->Offset.y;
    return true;
}

VORN_REFLECT(CameraGroundedModifier, CameraMotorModifier) {}

} // namespace VORN::Tarnox
