#pragma once

#include "runner/flow/machine/StateMachine.h"

namespace VORN::Tarnox {

enum class CombinedStateMachineState {
    Default, ///< No state: "stay".
    Initialize,
    MainMenu,
    EnterRun,
    Playing,
    BeingMoved, ///< The tutorial rewinds to a checkpoint.
    PauseCountdown,
    Paused,
    Dead,
    Revive,
    ReviveCountdown,
    PausedRevive,
    ReviveAd,
    EndRun,
};

/// The phases of the game, from loading through the home screen and a run back to the home screen.
class CombinedStateMachine final : public StateMachine<CombinedStateMachineState> {
private:
    void AddStates() override;
};

} // namespace VORN::Tarnox
