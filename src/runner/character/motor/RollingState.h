#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

/// Runs with a low capsule. Time spent diving counts toward the roll.
class RollingState final : public MotorState {
public:
    /// The roll ends with the next frame.
    void CancelRoll() { _rollCancelRequested = true; }

    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnExit(const Shared<MotorState>& nextState) override;
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
    bool ProcessInput(GestureInputType input) override;

private:
    float _rollElapsedTime = 0;
    bool _rollCancelled = false;
    bool _rollCancelRequested = false;
};

} // namespace VORN::Tarnox
