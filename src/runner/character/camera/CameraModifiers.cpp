/*
 * Works out the camera's position, focus offset and field of view in separate steps that edit one
 * context. The offset, fly and pogo steps write the whole position and clear the focus offset, so
 * they discard what earlier steps put there. The grounded and jump steps replace just the height,
 * and the last step changes just the field of view. Steps that depend on the runner reach it
 * through Motor, and the jump and pogo steps also remember things between calls.
 */
#include "runner/character/camera/CameraModifiers.h"

#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/ScriptedStates.h"

namespace VORN::Tarnox {
namespace {

// The order of the list is the priority when several abilities are in use. The result points into
// the list and is valid until that changes.
template <class Entry>
const Entry* FirstInUse(const std::vector<Entry>& entries, const CharacterMotor& motor) {
    const auto found =
        std::ranges::find_if(entries, [&](const Entry& entry) { return motor.Abilities().IsInUse(entry.Ability); });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

bool CameraOffsetModifier::Apply(CameraContext& context) {
    context.FocusOffset = {};
    context.Position = BasePosition(context);
    return false;
}

// The system is looked up once and kept, but the character and its motor are asked for at each
// call, so a change of character is followed. Both must exist by then.
CharacterMotor& CameraMotorModifier::Motor() {
    if (!_mainCharacterSystem) {
        _mainCharacterSystem = SystemProvider::Instance()->GetSystem<MainCharacterSystem>();
    }
    return *_mainCharacterSystem->MainCharacter()->Motor();
}

bool CameraGroundedModifier::Apply(CameraContext& context) {
    const CharacterMotor& motor = Motor();
    if (motor.WorldBodyCenterPosition().y < motor.LastGroundedY()) {
        return false;
    }
    context.Position.y = motor.LastGroundedY() + Config->Offset.y;
    return true;
}

bool CameraJumpModifier::Apply(CameraContext& context) {
    const CharacterMotor& motor = Motor();
    // The exchange stores the new count while comparing the old one, so the block runs once for
    // each change seen. If the motor is grounded by then, the earlier choice is dropped.
    if (std::exchange(_lastJump, motor.JumpCount()) != motor.JumpCount()) {
        _activeSettings = motor.Grounded() ? nullptr : FirstInUse(_abilitySettings, motor);
    }
    if (!_activeSettings || motor.Grounded()) {
        return false;
    }
    const float gained = motor.WorldBodyCenterPosition().y - motor.LastGroundedY();
    // A factor of 0 holds the height over the last ground, and 1 follows the whole gain.
    context.Position.y = motor.LastGroundedY() + Config->Offset.y + gained * _activeSettings->OffsetFactor;
    context.Position = ClampPosition(context.Position, context);
    return true;
}

bool CameraFlyModifier::Apply(CameraContext& context) {
    context.Position = BasePosition(context);
    context.FocusOffset = {};
    // In any other state the base position and the cleared focus offset stand.
    if (const auto flight = Motor().CurrentState().As<FlyingState>()) {
        const float climb = flight->HeightDelta();
        context.Position += Vec3(0, _yPositionOffset.Evaluate(climb), _zPositionOffset.Evaluate(climb));
        context.FocusOffset.y = _yFocusOffset.Evaluate(climb);
    }
    return false;
}

bool CameraPogoModifier::Apply(CameraContext& context) {
    context.Position = BasePosition(context);
    context.FocusOffset = {};
    // Comparing with the kept state makes this run once for each new jump state, so the starting
    // height stays fixed during the bounce.
    if (const auto jump = Motor().CurrentState().As<CustomJumpingState>(); jump && jump != _jumpState) {
        _jumpState = jump;
        _originalPosition = context.Position;
    }
    // Also runs after the jumping state has ended, with the progress that the kept state last had.
    if (_jumpState) {
        // From a starting height of 3 and a present base height of 7, a curve value of 0.25 gives
        // 4.
        context.Position.y =
            Lerp(_originalPosition.y, context.Position.y, _yPositionOffset.Evaluate(_jumpState->JumpT));
        context.Position = ClampPosition(context.Position, context);
        context.FocusOffset.y = _yFocusOffset.Evaluate(_jumpState->JumpT);
    }
    return false;
}

bool CameraFieldOfViewModifier::Apply(CameraContext& context) {
    const AbilitySettings* inUse = FirstInUse(_abilitySettings, Motor());
    const float wanted = Config->FieldOfView + (inUse ? inUse->FieldOfViewOffset : 0);
    // The step is a share of the remaining gap, so the change slows down as it nears the target.
    context.FieldOfView = Lerp(context.FieldOfView, wanted, Time::DeltaTime() * _smoothSpeed);
    return true;
}

VORN_REFLECT(CameraOffsetModifier, CameraModifier) {}

VORN_REFLECT(CameraMotorModifier, CameraModifier) {
    FIELD(_mainCharacterSystem);
}

VORN_REFLECT(CameraGroundedModifier, CameraMotorModifier) {}

VORN_REFLECT(CameraJumpModifier::AbilitySettings) {
    FIELDS(Ability, OffsetFactor);
}

VORN_REFLECT(CameraJumpModifier, CameraMotorModifier) {
    FIELD(_abilitySettings);
}

VORN_REFLECT(CameraFlyModifier, CameraMotorModifier) {
    FIELDS(_yPositionOffset, _zPositionOffset, _yFocusOffset);
}

VORN_REFLECT(CameraPogoModifier, CameraMotorModifier) {
    FIELDS(_yPositionOffset, _yFocusOffset);
}

VORN_REFLECT(CameraFieldOfViewModifier::AbilitySettings) {
    FIELDS(Ability, FieldOfViewOffset);
}

VORN_REFLECT(CameraFieldOfViewModifier, CameraMotorModifier) {
    FIELDS(_smoothSpeed, _abilitySettings);
}

} // namespace VORN::Tarnox
