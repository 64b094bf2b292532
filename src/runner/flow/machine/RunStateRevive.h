#pragma once

#include "runner/flow/machine/RunWorldState.h"

namespace VORN::Tarnox {

/// Puts the runner back on a cleared track; left in the frame in which it is entered.
class RunStateRevive final : public RunWorldState {
    void OnEnterState() override;
    void ExitState() override;
};

} // namespace VORN::Tarnox
