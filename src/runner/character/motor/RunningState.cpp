/*
 * Runs along the ground, accelerating only while grounded. After a move, a frontal impact ends the
 * step early; otherwise the runner is held to the ground before the test for a fall.
 */
#include "runner/character/motor/RunningState.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
