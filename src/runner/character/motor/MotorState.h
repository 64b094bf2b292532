#pragma once

#include "foundation/input/GestureInputType.h"
#include "runner/character/motor/CharacterMotor.h"

namespace VORN::Tarnox {

/// One way of moving. Each frame the motor calls `OnBeforeMovement`, moves, then calls `OnCollision` and
/// `OnAfterMovement`. Every switch makes a fresh state. Whoever calls a state holds a `Shared` of it, since it may be
/// replaced during the call.
class MotorState : public Trackable {
public:
    virtual ~MotorState() = default;

    /// `prevState` may be null.
    virtual void OnEnter(const Shared<MotorState>& prevState) {}
    virtual void OnExit(const Shared<MotorState>& nextState) {}
    virtual void OnBeforeMovement() {}
    virtual void OnCollision(const ImpactFrameState& impactFrame);
    virtual void OnAfterMovement(const ImpactFrameState& impactState) {}
    /// Whether the gesture was used up. A refused one is offered again for a while.
    virtual bool ProcessInput(GestureInputType input);
    /// The world moved back by `amount` along z while this state was current.
    virtual void OnWorldRepositioned(float amount) {}

    Ref<CharacterMotor> Motor; ///< Set by the motor before `OnEnter`.
};

class IdleState final : public MotorState {
public:
    void OnBeforeMovement() override { Motor->Velocity = {}; }
    bool ProcessInput(GestureInputType) override { return true; }
};

class RunningState final : public MotorState {
public:
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
};

/// The way up; the way down is a fall.
class JumpingState final : public MotorState {
public:
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;

private:
    bool _didLeaveGround = false;
};

class FallingState final : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
};

/// Plunges to the ground and rolls there.
class DivingState final : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
    bool ProcessInput(GestureInputType input) override;

    float DiveElapsedTime = 0;
};

/// Runs with a low capsule. Time spent diving counts toward the roll.
class RollingState final : public MotorState {
public:
    /// The roll ends with the next frame.
    void CancelRoll() { _rollCancelRequested = true; }

    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnExit(const Shared<MotorState>& nextState) override;
    void OnBeforeMovement() override;
    void OnAfterMovement(const ImpactFrameState& impactState) override;
    bool ProcessInput(GestureInputType input) override;

private:
    float _rollElapsedTime = 0;
    bool _rollCancelled = false;
    bool _rollCancelRequested = false;
};

/// Drops to the ground and lies there.
class DeathState final : public MotorState {
public:
    void OnEnter(const Shared<MotorState>& prevState) override;
    void OnBeforeMovement() override;
    bool ProcessInput(GestureInputType) override { return true; }
};

} // namespace VORN::Tarnox
