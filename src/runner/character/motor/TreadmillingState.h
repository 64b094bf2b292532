#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

/// Draws the runner onto a point and holds it there until a gesture.
class TreadmillingState final : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnExit(const Shared<MotorState>& nextState) override;
    void OnBeforeMovement() override;
    bool ProcessInput(GestureInputType input) override;
    void OnWorldRepositioned(float amount) override { TargetPosition.z -= amount; }

    Vec3 TargetPosition;
    float ExitSpeed = 0;

private:
    float _minDuration = 0.4f;
    float _timer = 0;
};

} // namespace VORN::Tarnox
