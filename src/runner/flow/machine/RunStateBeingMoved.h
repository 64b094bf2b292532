#pragma once

#include "runner/flow/machine/RunWorldState.h"

namespace VORN::Tarnox {

/// The tutorial's rewind.
class RunStateBeingMoved final : public RunWorldState {
    void OnStateUpdate() override;
};

} // namespace VORN::Tarnox
