#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

void MotorState::OnCollision(const ImpactFrameState& impactFrame) {
    for (const ControllerHit& hit : Motor->Collision().Hits()) {
        if (hit.Normal != Axis::Down) {
            Motor->AdjustVelocityToSurface(hit.Normal);
        }
    }
    if (impactFrame.Bottom) {
        Motor->UpdateLaneChangeSpeedModifier(impactFrame.BottomBlock);
    }
    Motor->CheckSideImpact(impactFrame);
}

bool MotorState::ProcessInput(GestureInputType input) {
    switch (input) {
    case GestureInputType::Up: return Motor->Jump();
    case GestureInputType::Down: return Motor->Dive();
    case GestureInputType::Left: return Motor->ChangeLane(-1);
    case GestureInputType::Right: return Motor->ChangeLane(1);
    default: return false;
    }
}

void RunningState::OnBeforeMovement() {
    Motor->ApplyGravity();
    Motor->ApplyLaneChangeVelocity();
    if (Motor->Grounded()) {
        Motor->AccelerateToTargetSpeed();
    }
}

void RunningState::OnAfterMovement(const ImpactFrameState& impactState) {
    if (Motor->CheckFrontalImpact(impactState)) {
        return;
    }
    Motor->StickToGround();
    Motor->CheckFalling();
}

void JumpingState::OnBeforeMovement() {
    Motor->ApplyLaneChangeVelocity();
    Motor->ApplyGravity();
    Motor->AccelerateToTargetSpeed();
}

void JumpingState::OnAfterMovement(const ImpactFrameState& impactState) {
    _didLeaveGround = _didLeaveGround || !Motor->Grounded();
    if (Motor->CheckFrontalImpact(impactState) || Motor->CheckFalling()) {
        return;
    }
    if (_didLeaveGround && Motor->Grounded()) {
        Motor->SwitchState<RunningState>();
    }
}

void FallingState::OnEnter(const Shared<MotorState>&) {
    Motor->Events().OnFallStarted.Raise();
}

void FallingState::OnBeforeMovement() {
    Motor->ApplyLaneChangeVelocity();
    Motor->ApplyGravity();
    Motor->Velocity.y = std::min(Motor->Velocity.y, -CharacterMotor::MinimalVerticalSpeed);
}

void FallingState::OnAfterMovement(const ImpactFrameState& impactState) {
    if (Motor->CheckFrontalImpact(impactState)) {
        return;
    }
    Motor->UpdateGroundedInfo();
    if (impactState.Bottom) {
        Motor->SwitchState<RunningState>();
    }
}

void DivingState::OnEnter(const Shared<MotorState>&) {
    DiveElapsedTime = 0;
    Motor->Events().OnDiveStarted.Raise();
}

void DivingState::OnBeforeMovement() {
    DiveElapsedTime += Time::DeltaTime();
    Motor->ApplyGravity();
    Motor->ApplyLaneChangeVelocity();
}

void DivingState::OnAfterMovement(const ImpactFrameState& impactState) {
    if (!Motor->CheckFrontalImpact(impactState) && impactState.Bottom) {
        Motor->SwitchState<RollingState>();
    }
}

bool DivingState::ProcessInput(GestureInputType input) {
    return input == GestureInputType::Down || MotorState::ProcessInput(input);
}

void RollingState::OnEnter(const Shared<MotorState>& prevState) {
    const auto dive = prevState.As<DivingState>();
    _rollElapsedTime = dive ? dive->DiveElapsedTime : 0;
    _rollCancelled = false;
    Motor->Events().OnRollStarted.Raise();
    Motor->ShrinkColliders(true);
    Motor->UpdateCollision();
}

void RollingState::OnExit(const Shared<MotorState>&) {
    Motor->Events().OnRollFinished.Raise();
    Motor->ShrinkColliders(false);
    Motor->UpdateCollision();
}

void RollingState::OnBeforeMovement() {
    _rollElapsedTime += Time::DeltaTime();
    _rollCancelled |= std::exchange(_rollCancelRequested, false);
    Motor->AccelerateToTargetSpeed();
    Motor->ApplyGravity();
    Motor->ApplyLaneChangeVelocity();
}

void RollingState::OnAfterMovement(const ImpactFrameState& impactState) {
    if (Motor->CheckFrontalImpact(impactState)) {
        return;
    }
    Motor->StickToGround();
    const bool timedOut =
        Motor->Config().EndRollAutomatically() && _rollElapsedTime > Motor->Abilities().RollDuration();
    if ((_rollCancelled || timedOut) && !Motor->CheckFalling()) {
        Motor->SwitchState<RunningState>();
    }
}

bool RollingState::ProcessInput(GestureInputType input) {
    return input == GestureInputType::Down || MotorState::ProcessInput(input);
}

void DeathState::OnEnter(const Shared<MotorState>&) {
    Motor->IsActive = false;
    Motor->SetIsChangingLane(false);
    Motor->Velocity.y = std::min(Motor->Velocity.y, 0.0f);
}

void DeathState::OnBeforeMovement() {
    Motor->ApplyGravity();
    Motor->ApplyLaneChangeVelocity();
    Motor->Velocity.z = 0;
}

} // namespace VORN::Tarnox
