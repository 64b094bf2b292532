#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

/// The way up; the way down is a fall.
class JumpingState final : public MotorState {
public:
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;

private:
    bool _didLeaveGround = false;
};

} // namespace VORN::Tarnox
