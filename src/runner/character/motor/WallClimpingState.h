#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

/// Clings to a climbable wall; a lane change knocks the runner off it.
class WallClimpingState final : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;

    float DistanceClimbed = 0;
    float DistanceAirClimbed = 0;
};

} // namespace VORN::Tarnox
