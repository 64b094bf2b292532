/*
 * Turns off the impact checks through IsActive, cancels any lane change or rise, and leaves
 * gravity to bring the runner down.
 */
#include "runner/character/motor/DeathState.h"

namespace VORN::Tarnox {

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
