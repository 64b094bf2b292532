/*
 * Clears the climb distances and vertical speed on entry, then holds forward speed at 1 while
 * lane-change velocity applies.
 */
#include "runner/character/motor/WallClimpingState.h"

namespace VORN::Tarnox {

void WallClimpingState::OnEnter(const Shared<MotorState>&) {
    DistanceClimbed = 0;
    DistanceAirClimbed = 0;
    Motor->Velocity.y = 0;
}

void WallClimpingState::OnBeforeMovement() {
    Motor->ApplyLaneChangeVelocity();
    Motor->Velocity.z = 1;
}

} // namespace VORN::Tarnox
