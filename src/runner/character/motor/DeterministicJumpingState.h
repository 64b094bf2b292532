#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

/// Rises along a fixed parabola from a fixed point, whatever the runner's speed was. The way down is an ordinary fall.
class DeterministicJumpingState final : public MotorState {
public:
    void SetupJump(float startZ, float startY, float jumpHeight, float speed);

    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
    void OnWorldRepositioned(float amount) override { _startZ -= amount; }

private:
    float _speed = 0;
    float _jumpT = 0; ///< Seconds since the start point; negative before it.
    float _startY = 0;
    float _startZ = 0;
    float _jumpHeight = 0;
    float _apexTime = 0;
    float _gravity = 0;
};

} // namespace VORN::Tarnox
