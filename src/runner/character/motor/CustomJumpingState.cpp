/*
 * Steers the runner along the curve by setting the velocity that closes the gap to the next point
 * in one frame. SetupJump must come first, as it supplies the start point and duration. After the
 * curve's end gravity takes over until the runner falls or lands.
 */
#include "runner/character/motor/CustomJumpingState.h"

#include "runner/character/motor/RunningState.h"

namespace VORN::Tarnox {

void CustomJumpingState::SetupJump(float startZ, float startY, CustomJumpSettings settings) {
    _settings = std::move(settings);
    _jumpTime = 0;
    // A distance of 20 at speed 10 lasts 2 seconds; both must be above 0.
    _totalJumpTime = _settings.Distance / _settings.Speed;
    _startY = startY;
    _startZ = startZ;
    // Curve values above 1 are cut off here too.
    _cappedY = startY + _settings.Height;
    _isFalling = false;
    Motor->SetJumpDisallowed(_settings.DisallowJump);
    if (_settings.EnableFastDive) {
        Motor->SetFastDive(true);
    }
}

void CustomJumpingState::OnExit(const Shared<MotorState>&) {
    // Lifts the ban however the jump ends, be it by landing or impact.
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
    // Only a perfectly level ceiling matches this exact comparison.
    if (std::ranges::any_of(Motor->Collision().Hits(),
                            [](const ControllerHit& hit) { return hit.Normal == Axis::Down; })) {
        _cappedY = Motor->WorldPlacerPosition().y;
    }
}

void CustomJumpingState::OnAfterMovement(const ImpactFrameState& impactState) {
    if (Motor->CheckFrontalImpact(impactState)) {
        return;
    }
    if (!_isFalling && JumpT >= _settings.ApexTime) {
        _isFalling = true;
        Motor->Events().OnFallStarted.Raise();
    }
    // CheckFalling switches state itself, so running resumes only if it declined.
    if (JumpT >= 1 && !Motor->CheckFalling() && impactState.Bottom) {
        Motor->SwitchState<RunningState>();
    }
}

bool CustomJumpingState::ProcessInput(GestureInputType input) {
    // Returning true swallows the double tap.
    return (input == GestureInputType::DoubleTap && _settings.DisableDoubleTapDuringJump) ||
           MotorState::ProcessInput(input);
}

} // namespace VORN::Tarnox
