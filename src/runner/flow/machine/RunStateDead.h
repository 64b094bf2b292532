#pragma once

#include "runner/flow/machine/RunWorldState.h"

namespace VORN::Tarnox {

/// Only the camera moves. `GameStateEventController` decides what follows.
class RunStateDead final : public RunWorldState {
    void OnStateUpdate() override;
};

} // namespace VORN::Tarnox
