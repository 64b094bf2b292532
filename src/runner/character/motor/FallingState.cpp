/*
 * Brings the runner down under gravity with lane changes still possible, and returns to running on
 * ground contact.
 */
#include "runner/character/motor/FallingState.h"

#include "runner/character/motor/RunningState.h"

namespace VORN::Tarnox {

void FallingState::OnEnter(const Shared<MotorState>&) {
    Motor->Events().OnFallStarted.Raise();
}

void FallingState::OnBeforeMovement() {
    Motor->ApplyLaneChangeVelocity();
    Motor->ApplyGravity();
    // Clamped after gravity so that even the first frame descends: with a minimum of 2, a velocity
    // of 0 becomes -2 and -10 stays.
    Motor->Velocity.y = std::min(Motor->Velocity.y, -CharacterMotor::MinimalVerticalSpeed);
}

void FallingState::OnAfterMovement(const ImpactFrameState& impactState) {
    if (Motor->CheckFrontalImpact(impactState)) {
        return;
    }
    // Refreshed before the switch because RunningState accelerates only when grounded.
    Motor->UpdateGroundedInfo();
    if (impactState.Bottom) {
        Motor->SwitchState<RunningState>();
    }
}

} // namespace VORN::Tarnox
