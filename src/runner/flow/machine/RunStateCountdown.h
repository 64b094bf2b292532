#pragma once

#include "foundation/signals/EventChannel.h"
#include "runner/flow/machine/BaseStateMachineState.h"

namespace VORN::Tarnox {

/// Counts down in real time with the world frozen, and starts over when the window loses focus.
class RunStateCountdown : public BaseStateMachineState {
protected:
    static constexpr float CountdownSpeed = 1.75f; ///< Numbers a second.

    /// Raised at zero.
    virtual Ref<EventChannel> GetCountdownStartedEvent() const = 0;
    virtual int GetCountdownTime() const = 0;

private:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void ExitState() override;
    void OnFocusChanged(bool hasFocus);

    float _countdown = 0;
    int _lastCountdown = 0;
    bool _paused = false;
    bool _skipFrame = false; ///< The first frame after an absence spans all of it.
};

} // namespace VORN::Tarnox
