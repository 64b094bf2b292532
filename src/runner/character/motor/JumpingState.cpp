/*
 * Drives the rise under gravity and hands over to a fall, or to running if the ground is met
 * first.
 */
#include "runner/character/motor/JumpingState.h"

#include "runner/character/motor/RunningState.h"

namespace VORN::Tarnox {

void JumpingState::OnBeforeMovement() {
    Motor->ApplyLaneChangeVelocity();
    Motor->ApplyGravity();
    Motor->AccelerateToTargetSpeed();
}

void JumpingState::OnAfterMovement(const ImpactFrameState& impactState) {
    // Remembered because the runner may still be grounded on the first frame, which would
    // otherwise end the jump at once.
    _didLeaveGround = _didLeaveGround || !Motor->Grounded();
    if (Motor->CheckFrontalImpact(impactState) || Motor->CheckFalling()) {
        return;
    }
    if (_didLeaveGround && Motor->Grounded()) {
        Motor->SwitchState<RunningState>();
    }
}

} // namespace VORN::Tarnox
