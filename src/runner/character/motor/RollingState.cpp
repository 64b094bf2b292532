/*
 * Keeps the runner moving with shrunken colliders until the roll is cancelled or times out, then
 * returns to running. OnExit restores the colliders however the state is left.
 */
#include "runner/character/motor/RollingState.h"

#include "runner/character/motor/DivingState.h"
#include "runner/character/motor/RunningState.h"

namespace VORN::Tarnox {

void RollingState::OnEnter(const Shared<MotorState>& prevState) {
    const auto dive = prevState.As<DivingState>();
    // With a roll duration of 0.8, a dive of 0.3 seconds leaves about 0.5 for the roll; any other
    // previous state, or none, starts at zero.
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
    // CheckFalling is asked only once the roll is over, so a roll that leaves an edge goes on
    // until then. Without automatic ending, only a cancel gets here.
    if ((_rollCancelled || timedOut) && !Motor->CheckFalling()) {
        Motor->SwitchState<RunningState>();
    }
}

bool RollingState::ProcessInput(GestureInputType input) {
    return input == GestureInputType::Down || MotorState::ProcessInput(input);
}

} // namespace VORN::Tarnox
