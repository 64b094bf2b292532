#pragma once

#include "runner/flow/machine/RunWorldState.h"

namespace VORN::Tarnox {

/// From the play button to the first step.
class RunStateEnterRun final : public RunWorldState {
    void OnEnterState() override;
    void OnStateUpdate() override;
    void ExitState() override;
};

} // namespace VORN::Tarnox
