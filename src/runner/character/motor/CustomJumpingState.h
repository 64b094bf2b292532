#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

/// Follows an authored height curve. A ceiling flattens the rest of it.
class CustomJumpingState final : public MotorState {
public:
    void SetupJump(float startZ, float startY, CustomJumpSettings settings);

    void OnExit(const Shared<MotorState>& nextState) override;
    void OnBeforeMovement() override;
    void OnCollision(const ImpactFrameState& impactFrame) override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
    bool ProcessInput(GestureInputType input) override;
    void OnWorldRepositioned(float amount) override { _startZ -= amount; }

    float JumpT = 0; ///< 0 at take-off, 1 at the end of the curve.

private:
    CustomJumpSettings _settings;
    float _jumpTime = 0;
    float _totalJumpTime = 0;
    float _startY = 0;
    float _startZ = 0;
    float _cappedY = 0;
    bool _isFalling = false;
};

} // namespace VORN::Tarnox
