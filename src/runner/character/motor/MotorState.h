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

} // namespace VORN::Tarnox
