#pragma once

#include "runner/character/motor/MotorState.h"

// The motor states that follow a script instead of the player's physics.

namespace VORN::Tarnox {

class TeleportExitPad;

/// Rises along a fixed parabola from a fixed point, whatever the runner's speed was. The way down is an ordinary fall.
class DeterministicJumpingState final : public MotorState {
public:
    void SetupJump(float startZ, float startY, float jumpHeight, float speed);

    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
    void OnWorldRepositioned(float amount) override { _startZ -= amount; }

private:
    float _speed = 0;
    float _jumpT = 0; ///< Seconds since the start point; negative before it.
    float _startY = 0;
    float _startZ = 0;
    float _jumpHeight = 0;
    float _apexTime = 0;
    float _gravity = 0;
};

/// Follows an authored height curve. A ceiling flattens the rest of it.
class CustomJumpingState final : public MotorState {
public:
    void SetupJump(float startZ, float startY, CustomJumpSettings settings);

    void OnExit(const Shared<MotorState>& nextState) override;
    void OnBeforeMovement() override;
    void OnCollision(const ImpactFrameState& impactFrame) override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
    bool ProcessInput(GestureInputType input) override;
    void OnWorldRepositioned(float amount) override { _startZ -= amount; }

    float JumpT = 0; ///< 0 at take-off, 1 at the end of the curve.

private:
    CustomJumpSettings _settings;
    float _jumpTime = 0;
    float _totalJumpTime = 0;
    float _startY = 0;
    float _startZ = 0;
    float _cappedY = 0;
    bool _isFalling = false;
};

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

/// Glides to `ExitPad`, and leaves it on the curve that suits the speed at entry.
class TeleportingState final : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnExit(const Shared<MotorState>& nextState) override;
    void OnBeforeMovement() override;
    bool ProcessInput(GestureInputType) override { return false; }
    void OnWorldRepositioned(float amount) override { _entryPosition.z -= amount; }

    Ref<TeleportExitPad> ExitPad;

private:
    float _teleportDuration = 0.4f;
    Vec3 _velocityOnEntry;
    Vec3 _entryPosition;
    float _timer = 0;
    Shared<MotorState> _prevState;
};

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

/// Clings to a climbable wall; a lane change knocks the runner off it.
class WallClimpingState final : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;

    float DistanceClimbed = 0;
    float DistanceAirClimbed = 0;
};

} // namespace VORN::Tarnox
