/*
 * Holds the runner still by zeroing its velocity before each move, and uses up every gesture.
 */
#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

class IdleState final : public MotorState {
public:
    void OnBeforeMovement() override { Motor->Velocity = {}; }
    bool ProcessInput(GestureInputType) override { return true; }
};

} // namespace VORN::Tarnox
