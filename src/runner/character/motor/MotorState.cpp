/*
 * Supplies the collision response and gesture handling that states share unless they override
 * them.
 */
#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

void MotorState::OnCollision(const ImpactFrameState& impactFrame) {
    for (const ControllerHit& hit : Motor->Collision().Hits()) {
        // Hits from straight above are left out, so a ceiling doesn't bend the velocity here.
        if (hit.Normal != Axis::Down) {
            Motor->AdjustVelocityToSurface(hit.Normal);
        }
    }
    if (impactFrame.Bottom) {
        Motor->UpdateLaneChangeSpeedModifier(impactFrame.BottomBlock);
    }
    Motor->CheckSideImpact(impactFrame);
}

// The result comes from the motor, so a jump it turns down counts as a refused gesture.
bool MotorState::ProcessInput(GestureInputType input) {
    switch (input) {
    case GestureInputType::Up: return Motor->Jump();
    case GestureInputType::Down: return Motor->Dive();
    case GestureInputType::Left: return Motor->ChangeLane(-1);
    case GestureInputType::Right: return Motor->ChangeLane(1);
    default: return false;
    }
}

} // namespace VORN::Tarnox
