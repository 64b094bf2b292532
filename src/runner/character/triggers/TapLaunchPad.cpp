/*
 * Holds a runner who enters the trigger at a spot by the pad, and throws it on a single tap.
 * `_motor` links the steps: Hold sets it, LateUpdate pulls it in while it is set and active, and
 * Launch or disabling clears it.
 */
#include "runner/character/triggers/TapLaunchPad.h"

#include "foundation/input/VornInput.h"
#include "runner/character/CharacterInfo.h"

namespace VORN::Tarnox {

void TapLaunchPad::OnCreate() {
    _trigger->OnCharacterEnter.Add(this, &TapLaunchPad::Hold);
}

void TapLaunchPad::OnEnable() {
    VornInput::Instance()->OnSingleTap.Add(this, &TapLaunchPad::Launch);
}

void TapLaunchPad::OnDisable() {
    _motor = nullptr;
    if (VornInput::IsInstantiated()) {
        VornInput::Instance()->OnSingleTap.RemoveAll(this);
    }
}

void TapLaunchPad::Hold(Ref<CharacterMotor> motor) {
    _motor = motor;
    _motor->Velocity.z = 0;
    _motor->SetCanAccelerateForward(false);
    _timer = 0;
    SetEnabled(true);
}

// Running takes a step forward every frame, so the runner is put back after each, until the tap.
void TapLaunchPad::LateUpdate() {
    if (!_motor || !_motor->IsActive) {
        _motor = nullptr;
        return;
    }
    _timer += Time::DeltaTime();
    const Vec3 spot = GetTransform().Position() + _characterPlacement;
    _motor->Teleport(Lerp(_motor->WorldPlacerPosition(), spot, _timer / _minDuration));
}

void TapLaunchPad::Launch() {
    // The tap subscription lasts as long as the pad is enabled, so taps with nobody held arrive
    // here and do nothing.
    if (const Ref<CharacterMotor> motor = std::exchange(_motor, nullptr)) {
        const Vec3 pad = GetTransform().Position();
        // The jump is given the pad's own z, without the half cell that LaunchFrom adds.
        motor->ForceJumpTo(pad.z, pad.y, Height(), Speed());
    }
}

VORN_REFLECT(TapLaunchPad, JumpCurve) {
    FIELDS(_trigger, _minDuration, _characterPlacement);
}

} // namespace VORN::Tarnox
