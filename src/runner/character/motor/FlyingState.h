#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

/// Climbs to a height, through whatever is in the way, and holds it over a set distance. Only lane changes work.
class FlyingState final : public MotorState {
public:
    void SetupFlight(float startZ, float startY, float targetHeight, float duration, float flightSpeed,
                     float heightAdjustTime);
    /// Replaces the length of the whole flight.
    void ExtendFlight(float targetHeight, float duration, float flightSpeed);
    void FinishFlight();

    /// The progress of the climb, from 0 to 1.
    float HeightDelta() const { return _heightAdjustTime > 0 ? Clamp01(_heightTimer / _heightAdjustTime) : 1; }
    /// The share of the distance flown.
    float FlightDelta() const { return (Motor->WorldPlacerPosition().z - _startZ) / _flightDistance; }

    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnExit(const Shared<MotorState>& nextState) override;
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
    bool ProcessInput(GestureInputType input) override;
    void OnWorldRepositioned(float amount) override;

    float TargetHeight = 0;

private:
    void Release();

    float _startZ = 0;
    float _startY = 0;
    float _flightDistance = 0;
    float _flightSpeed = 0;
    float _heightAdjustTime = 0;
    float _heightTimer = 0;
    bool _finished = false;
};

} // namespace VORN::Tarnox
