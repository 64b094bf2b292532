#include "runner/character/motor/TreadmillingState.h"

namespace VORN::Tarnox {

void TreadmillingState::OnEnter(const Shared<MotorState>&) {
    _timer = 0;
    Motor->AbortLaneChange();
}

void TreadmillingState::OnExit(const Shared<MotorState>&) {
    Motor->Velocity.z = ExitSpeed;
    Motor->SetCanAccelerateForward(true);
}

void TreadmillingState::OnBeforeMovement() {
    const float dt = Time::DeltaTime();
    if (dt <= 0) {
        return;
    }
    _timer += dt;
    const Vec3 pull = (TargetPosition - Motor->WorldPlacerPosition()) * (Clamp01(_timer / _minDuration) / dt);
    Motor->Velocity.x = pull.x;
    Motor->Velocity.z = pull.z;
    Motor->ApplyGravity();
}

bool TreadmillingState::ProcessInput(GestureInputType input) {
    // An early gesture was meant for the run-up and is dropped; a later one waits in the buffer.
    if (_timer < _minDuration) {
        return _timer < 0.3f * _minDuration;
    }
    return MotorState::ProcessInput(input);
}

} // namespace VORN::Tarnox
