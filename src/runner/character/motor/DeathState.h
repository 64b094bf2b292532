#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

/// Drops to the ground and lies there.
class DeathState final : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    bool ProcessInput(GestureInputType) override { return true; }
};

} // namespace VORN::Tarnox
