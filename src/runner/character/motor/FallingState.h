/*
 * Declares the descent that ends in running; it keeps no data, so each fall starts alike.
 */
#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

class FallingState final : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
};

} // namespace VORN::Tarnox
