/*
 * Notices a take-off by a change in the motor's jump count, and picks the settings for that jump
 * once. They apply until the motor is grounded, even if the ability ends in mid-air.
 */
#include "runner/character/camera/CameraJumpModifier.h"

#include "runner/character/CharacterInfo.h"
#include "runner/character/camera/CameraConfig.h"

namespace VORN::Tarnox {

bool CameraJumpModifier::Apply(CameraContext& context) {
    const CharacterMotor& motor = Motor();
    if (std::exchange(_lastJump, motor.JumpCount()) != motor.JumpCount()) {
        // The pointer leads into `_abilitySettings`, so that list must not be resized while it is
        // held.
        _activeSettings = motor.Grounded() ? nullptr : FirstInUse(_abilitySettings, motor);
    }
    if (!_activeSettings || motor.Grounded()) {
        return false;
    }
    const float gained = motor.WorldBodyCenterPosition().y - motor.LastGroundedY();
    // With the ground at 1, an offset of 3, a gain of 2 and a factor of 0.5, the height is 5
    // before clamping.
    context.Position.y = motor.LastGroundedY() + Config->Offset.y + gained * _activeSettings->OffsetFactor;
    context.Position = ClampPosition(context.Position, context);
    return true;
}

VORN_REFLECT(CameraJumpModifier::AbilitySettings) {
    FIELDS(Ability, OffsetFactor);
}

VORN_REFLECT(CameraJumpModifier, CameraMotorModifier) {
    FIELD(_abilitySettings);
}

} // namespace VORN::Tarnox
