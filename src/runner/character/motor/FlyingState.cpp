/*
 * Flies the runner at a set speed over a set distance while easing it to a target height.
 * SetupFlight fixes the start, and OnBeforeMovement then steers by velocity until the distance is
 * covered. From there each frame goes through FinishFlight, which applies gravity until the runner
 * falls or is grounded. Release puts back the collider, boundary and flying settings, both at the
 * normal end and from OnExit.
 */
#include "runner/character/motor/FlyingState.h"

#include "runner/character/motor/RunningState.h"

namespace VORN::Tarnox {

void FlyingState::SetupFlight(float startZ, float startY, float targetHeight, float duration, float flightSpeed,
                              float heightAdjustTime) {
    _startZ = startZ;
    _startY = startY;
    // The start must be set first, since the landing point is measured from it: from z 100, 3
    // seconds at 20 give a landing point of 160.
    ExtendFlight(targetHeight, duration, flightSpeed);
    _heightTimer = 0;
    _heightAdjustTime = heightAdjustTime;
    Motor->Events().OnFlightStarted.Raise();
}

void FlyingState::ExtendFlight(float targetHeight, float duration, float flightSpeed) {
    TargetHeight = targetHeight;
    _flightSpeed = flightSpeed;
    _flightDistance = duration * flightSpeed;
    Motor->SetLandingPoint(_startZ + _flightDistance);
}

void FlyingState::FinishFlight() {
    if (!std::exchange(_finished, true)) {
        Motor->Events().OnFlightFinished.Raise();
        // A listener may have started the next flight already.
        if (Motor->CurrentState().get() != this) {
            return;
        }
        Release();
    }
    Motor->ApplyGravity();
    Motor->ApplyLaneChangeVelocity();
    Motor->Velocity.z = Motor->ForwardSpeedTarget();
    Motor->CheckFalling();
}

void FlyingState::Release() {
    Motor->SetColliderEnable(true);
    Motor->DisableBoundaryImpact = false;
    Motor->SetIsFlying(false);
    Motor->SetLandingPoint(0);
}

void FlyingState::OnEnter(const Shared<MotorState>&) {
    Motor->SetFastDive(true);
    Motor->SetColliderEnable(false);
    Motor->DisableBoundaryImpact = true;
    Motor->SetIsFlying(true);
}

void FlyingState::OnExit(const Shared<MotorState>& nextState) {
    Release();
    // Cut short by a death or a scripted jump, the flight still ends for those who follow it, or its prop and
    // its owner's invincibility stay. A flight that takes over goes on in its place.
    if (!_finished && !std::dynamic_pointer_cast<FlyingState>(nextState)) {
        _finished = true;
        Motor->Events().OnFlightFinished.Raise();
    }
}

void FlyingState::OnBeforeMovement() {
    const float dt = Time::DeltaTime();
    if (dt <= 0) {
        return;
    }
    const Vec3 feet = Motor->WorldPlacerPosition();
    if (_finished || feet.z - _startZ >= _flightDistance) {
        FinishFlight();
        return;
    }
    _heightTimer += dt;
    if (HeightDelta() >= 1) {
        Motor->SetColliderEnable(true);
    }
    Motor->ApplyLaneChangeVelocity();
    // The gap divided by the frame time makes an unobstructed move end on the curve: 0.2 short in
    // a frame of 0.02 gives 10.
    Motor->Velocity.y = (SmoothStep(_startY, TargetHeight, HeightDelta()) - feet.y) / dt;
    Motor->Velocity.z = _flightSpeed;
}

void FlyingState::OnAfterMovement(const ImpactFrameState&) {
    if (_finished && Motor->Grounded()) {
        Motor->SwitchState<RunningState>();
    }
}

bool FlyingState::ProcessInput(GestureInputType input) {
    const bool sideways = input == GestureInputType::Left || input == GestureInputType::Right;
    return sideways ? MotorState::ProcessInput(input) : input == GestureInputType::DoubleTap;
}

void FlyingState::OnWorldRepositioned(float amount) {
    // Shifting the start with the world keeps the distance flown: feet at 130 and start at 100
    // become 30 and 0 after a shift of 100.
    _startZ -= amount;
    if (!_finished) {
        Motor->SetLandingPoint(Motor->LandingPoint() - amount);
    }
}

} // namespace VORN::Tarnox
