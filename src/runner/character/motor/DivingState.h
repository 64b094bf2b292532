#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

/// Plunges to the ground and rolls there.
class DivingState final : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
    bool ProcessInput(GestureInputType input) override;

    float DiveElapsedTime = 0;
};

} // namespace VORN::Tarnox
