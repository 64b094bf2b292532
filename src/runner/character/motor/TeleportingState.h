#pragma once

#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

class TeleportExitPad;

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

} // namespace VORN::Tarnox
