/*
 * Carries a dive under gravity, still open to lane changes, until a move touches the ground
 * without a frontal impact and a roll takes over. RollingState reads the time gathered here.
 */
#include "runner/character/motor/DivingState.h"

#include "runner/character/motor/RollingState.h"

namespace VORN::Tarnox {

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

// A repeated down gesture is used up without effect, so it isn't offered again during the roll.
bool DivingState::ProcessInput(GestureInputType input) {
    return input == GestureInputType::Down || MotorState::ProcessInput(input);
}

} // namespace VORN::Tarnox
