#pragma once

#include "runner/flow/machine/BaseStateMachineState.h"

namespace VORN::Tarnox {

class RunStatePaused final : public BaseStateMachineState {
public:
    void ExitState() override;

private:
    void OnEnterState() override;
    /// A pause asked for while paused, with the run's own view on top (the pause came without its screen, as from a
    /// lost focus during a video), opens the pause screen: else the run would stay frozen with no way on or out.
    void OpenPauseScreenIfMissing();
};

} // namespace VORN::Tarnox
