#pragma once

#include "runner/flow/machine/RunWorldState.h"

namespace VORN::Tarnox {

/// Books the run and opens the end screen; left in the frame in which it is entered.
class RunStateEndRun final : public RunWorldState {
    void OnEnterState() override;
};

} // namespace VORN::Tarnox
