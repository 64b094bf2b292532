#include "runner/character/motor/DeterministicJumpingState.h"

#include "runner/character/motor/DeathState.h"
#include "runner/character/motor/FallingState.h"
#include "runner/character/motor/JumpUtils.h"
#include "runner/character/motor/RunningState.h"

namespace VORN::Tarnox {

void DeterministicJumpingState::SetupJump(float startZ, float startY, float jumpHeight, float speed) {
    _gravity = Motor->Abilities().Gravity();
    _speed = speed;
    _jumpT = (Motor->WorldPlacerPosition().z - startZ) / speed;
    _startY = startY;
    _startZ = startZ;
    _jumpHeight = jumpHeight;
    _apexTime = JumpUtils::JumpApexTime(jumpHeight, _gravity);
}

void DeterministicJumpingState::OnBeforeMovement() {
    const float dt = Time::DeltaTime();
    _jumpT += dt;
    if (dt <= 0 || _jumpT < 0) {
        return;
    }
    Motor->ApplyLaneChangeVelocity();
    const Vec3 feet = Motor->WorldPlacerPosition();
    const float arcY = _startY + JumpUtils::RelativeJumpY(_jumpT, _jumpHeight, _gravity);
    // The first half second blends from the runner's own height into the arc.
    Motor->Velocity.y = (Lerp(feet.y, arcY, 2 * _jumpT) - feet.y) / dt;
    Motor->Velocity.z = (_startZ + _jumpT * _speed - feet.z) / dt;
}

void DeterministicJumpingState::OnAfterMovement(const ImpactFrameState& impactState) {
    if (Motor->CheckFrontalImpact(impactState)) {
        // A fatal impact has put the runner into the death state, which must stand; a step-up onto a low edge
        // falls like any other handled impact.
        if (!Motor->IsIn<DeathState>()) {
            Motor->SwitchState<FallingState>();
        }
    } else if (_jumpT > _apexTime && !Motor->CheckFalling() && impactState.Bottom) {
        Motor->SwitchState<RunningState>();
    }
}

} // namespace VORN::Tarnox
