/*
 * Declares the ordinary ground state, to which falls, rolls and finished jumps return.
 */
#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

class RunningState final : public MotorState {
public:
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
};

} // namespace VORN::Tarnox
