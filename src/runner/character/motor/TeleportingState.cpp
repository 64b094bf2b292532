/*
 * Moves the runner in a straight line from its entry position to the exit pad with the collider
 * off, then launches it on a curve or, if none suits, switches back to the state it came from.
 * Speed and state are captured on entry because both decide the curve at the end.
 */
#include "runner/character/motor/TeleportingState.h"

#include "runner/character/motor/DivingState.h"
#include "runner/character/triggers/TeleportExitPad.h"

namespace VORN::Tarnox {

void TeleportingState::OnEnter(const Shared<MotorState>& prevState) {
    _timer = 0;
    _velocityOnEntry = Motor->Velocity;
    _prevState = prevState;
    _entryPosition = Motor->WorldPlacerPosition();
    Motor->AbortLaneChange();
    Motor->SetColliderEnable(false);
    Motor->Events().OnTeleportingStarted.Raise();
}

void TeleportingState::OnExit(const Shared<MotorState>&) {
    Motor->SetCanAccelerateForward(true);
    Motor->SetColliderEnable(true);
    Motor->Events().OnTeleportingFinished.Raise();
}

void TeleportingState::OnBeforeMovement() {
    if (Time::DeltaTime() <= 0) {
        return;
    }
    _timer += Time::DeltaTime();
    const Vec3 exit = ExitPad->GetTransform().Position();
    Motor->Teleport(Lerp(_entryPosition, exit, _timer / _teleportDuration));
    if (_timer < _teleportDuration) {
        return;
    }

    // Having dived in admits the pad's first curve at any speed, so a slow dive can still launch.
    const bool divedIn = _prevState.As<DivingState>() != nullptr;
    if (const auto curve = ExitPad->GetExitCurveOrNull(glm::length(_velocityOnEntry), divedIn)) {
        curve->LaunchFrom(exit, *Motor);
    } else {
        Motor->SwitchState(_prevState);
    }
}

} // namespace VORN::Tarnox
