/*
 * Moves the runner along scripted paths, mostly by turning the gap between its feet and the wanted
 * position into a velocity for the coming move. Jumps and flights need their setup call before the
 * first movement, since their start point and timing come from it. OnBeforeMovement steers, and
 * OnAfterMovement uses impacts and ground contact to hand over to falling or running. Frames with
 * no elapsed time are skipped where a division by it would follow.
 */
#include "runner/character/motor/ScriptedStates.h"

#include "runner/character/motor/JumpUtils.h"
#include "runner/character/triggers/Pads.h"

namespace VORN::Tarnox {

void DeterministicJumpingState::SetupJump(float startZ, float startY, float jumpHeight, float speed) {
    _gravity = Motor->Abilities().Gravity();
    _speed = speed;
    // Time counts from the start point, not from this call: at speed 20 with a start at z 100, a
    // runner at 102 begins at 0.1 seconds and one at 98 at -0.1. The speed must not be zero.
    _jumpT = (Motor->WorldPlacerPosition().z - startZ) / speed;
    _startY = startY;
    _startZ = startZ;
    _jumpHeight = jumpHeight;
    // Gravity must be negative here: a height of 5 under -100 gives the square root of 0.1, about
    // 0.32 seconds.
    _apexTime = JumpUtils::JumpApexTime(jumpHeight, _gravity);
}

void DeterministicJumpingState::OnBeforeMovement() {
    const float dt = Time::DeltaTime();
    _jumpT += dt;
    if (dt <= 0 || _jumpT < 0) {
        return;
    }
    Motor->ApplyLaneChangeVelocity();
    const Vec3 feet = Motor->WorldPlacerPosition();
    const float arcY = _startY + JumpUtils::RelativeJumpY(_jumpT, _jumpHeight, _gravity);
    // The first half second blends from the runner's own height into the arc.
    Motor->Velocity.y = (Lerp(feet.y, arcY, 2 * _jumpT) - feet.y) / dt;
    // Aims at the place the elapsed time calls for, so ground lost in one frame is made up in the
    // next.
    Motor->Velocity.z = (_startZ + _jumpT * _speed - feet.z) / dt;
}

void DeterministicJumpingState::OnAfterMovement(const ImpactFrameState& impactState) {
    // Landing counts only past the apex, since the ground may still be touched at take-off.
    if (Motor->CheckFrontalImpact(impactState)) {
        // A fatal impact has put the runner into another state, which must stand.
        if (Motor->CurrentState().get() == this) {
            Motor->SwitchState<FallingState>();
        }
    } else if (_jumpT > _apexTime && !Motor->CheckFalling() && impactState.Bottom) {
        Motor->SwitchState<RunningState>();
    }
}

void CustomJumpingState::SetupJump(float startZ, float startY, CustomJumpSettings settings) {
    _settings = std::move(settings);
    _jumpTime = 0;
    // A distance of 30 at speed 15 lasts 2 seconds, so JumpT is 0.5 after one second.
    _totalJumpTime = _settings.Distance / _settings.Speed;
    _startY = startY;
    _startZ = startZ;
    _cappedY = startY + _settings.Height;
    _isFalling = false;
    Motor->SetJumpDisallowed(_settings.DisallowJump);
    if (_settings.EnableFastDive) {
        Motor->SetFastDive(true);
    }
}

void CustomJumpingState::OnExit(const Shared<MotorState>&) {
    Motor->SetJumpDisallowed(false);
}

void CustomJumpingState::OnBeforeMovement() {
    const float dt = Time::DeltaTime();
    if (dt <= 0) {
        return;
    }
    _jumpTime += dt;
    JumpT = _jumpTime / _totalJumpTime;
    Motor->ApplyLaneChangeVelocity();
    // Past the end of the curve gravity takes over the height, and the forward velocity keeps its
    // last value.
    if (JumpT >= 1) {
        Motor->ApplyGravity();
        return;
    }
    const Vec3 feet = Motor->WorldPlacerPosition();
    const float curveY = _startY + _settings.HeightCurve.Evaluate(JumpT) * _settings.Height;
    Motor->Velocity.y = (std::min(_cappedY, curveY) - feet.y) / dt;
    Motor->Velocity.z = (_startZ + _jumpTime * _settings.Speed - feet.z) / dt;
}

void CustomJumpingState::OnCollision(const ImpactFrameState& impactFrame) {
    MotorState::OnCollision(impactFrame);
    if (std::ranges::any_of(Motor->Collision().Hits(),
                            [](const ControllerHit& hit) { return hit.Normal == Axis::Down; })) {
        // The height of the feet under the ceiling becomes the new limit until the curve drops
        // below it: capped at 4, a curve height of 5 gives 4 and one of 3 gives 3.
        _cappedY = Motor->WorldPlacerPosition().y;
    }
}

void CustomJumpingState::OnAfterMovement(const ImpactFrameState& impactState) {
    if (Motor->CheckFrontalImpact(impactState)) {
        return;
    }
    // ApexTime is compared with JumpT, so it is a fraction of the jump, not seconds. The flag
    // keeps the event to one raise per setup.
    if (!_isFalling && JumpT >= _settings.ApexTime) {
        _isFalling = true;
        Motor->Events().OnFallStarted.Raise();
    }
    if (JumpT >= 1 && !Motor->CheckFalling() && impactState.Bottom) {
        Motor->SwitchState<RunningState>();
    }
}

bool CustomJumpingState::ProcessInput(GestureInputType input) {
    return (input == GestureInputType::DoubleTap && _settings.DisableDoubleTapDuringJump) ||
           MotorState::ProcessInput(input);
}

void FlyingState::SetupFlight(float startZ, float startY, float targetHeight, float duration, float flightSpeed,
                              float heightAdjustTime) {
    _startZ = startZ;
    _startY = startY;
    ExtendFlight(targetHeight, duration, flightSpeed);
    _heightTimer = 0;
    _heightAdjustTime = heightAdjustTime;
    Motor->Events().OnFlightStarted.Raise();
}

// The length counts from the original start, not from the runner: a flight from z 100, extended at
// 140 to 5 seconds at 20, lands at 200 rather than 240.
void FlyingState::ExtendFlight(float targetHeight, float duration, float flightSpeed) {
    TargetHeight = targetHeight;
    _flightSpeed = flightSpeed;
    _flightDistance = duration * flightSpeed;
    Motor->SetLandingPoint(_startZ + _flightDistance);
}

void FlyingState::FinishFlight() {
    // Later frames call this again after the end, and the exchange keeps them from raising the
    // event twice.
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
    // The collider stays off during the climb and returns at full height, which is the first frame
    // when the climb time is zero.
    if (HeightDelta() >= 1) {
        Motor->SetColliderEnable(true);
    }
    Motor->ApplyLaneChangeVelocity();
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
    // Up and down are refused, whereas a double tap is used up without effect.
    return sideways ? MotorState::ProcessInput(input) : input == GestureInputType::DoubleTap;
}

void FlyingState::OnWorldRepositioned(float amount) {
    _startZ -= amount;
    if (!_finished) {
        Motor->SetLandingPoint(Motor->LandingPoint() - amount);
    }
}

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
    // Read each frame so that the glide follows the pad when the world shifts; the entry point is
    // shifted to match.
    const Vec3 exit = ExitPad->GetTransform().Position();
    Motor->Teleport(Lerp(_entryPosition, exit, _timer / _teleportDuration));
    if (_timer < _teleportDuration) {
        return;
    }

    // The exit curve depends on the entry speed and on whether the runner dived in. Without a
    // curve, the very state held since entry is handed back.
    const bool divedIn = _prevState.As<DivingState>() != nullptr;
    if (const auto curve = ExitPad->GetExitCurveOrNull(glm::length(_velocityOnEntry), divedIn)) {
        curve->LaunchFrom(exit, *Motor);
    } else {
        Motor->SwitchState(_prevState);
    }
}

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
    // The share of the gap closed per frame grows with time: a quarter at 0.1 seconds, all of it
    // from 0.4 on, which then holds the runner on the point.
    const Vec3 pull = (TargetPosition - Motor->WorldPlacerPosition()) * (Clamp01(_timer / _minDuration) / dt);
    Motor->Velocity.x = pull.x;
    Motor->Velocity.z = pull.z;
    Motor->ApplyGravity();
}

bool TreadmillingState::ProcessInput(GestureInputType input) {
    // An early gesture was meant for the run-up and is dropped; a later one waits in the buffer.
    if (_timer < _minDuration) {
        // With a minimum of 0.4 seconds, a gesture before 0.12 is used up and one between 0.12 and
        // 0.4 is refused.
        return _timer < 0.3f * _minDuration;
    }
    return MotorState::ProcessInput(input);
}

void WallClimpingState::OnEnter(const Shared<MotorState>&) {
    DistanceClimbed = 0;
    DistanceAirClimbed = 0;
    Motor->Velocity.y = 0;
}

void WallClimpingState::OnBeforeMovement() {
    Motor->ApplyLaneChangeVelocity();
    // A fixed forward speed replaces the running speed, and no gravity is applied, so the height
    // zeroed of speed on entry isn't pulled down here.
    Motor->Velocity.z = 1;
}

} // namespace VORN::Tarnox
