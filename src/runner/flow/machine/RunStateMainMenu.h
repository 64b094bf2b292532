#pragma once

#include "runner/flow/machine/RunWorldState.h"

namespace VORN::Tarnox {

/// The runner waits at the start of a fresh route, behind the menus.
class RunStateMainMenu final : public RunWorldState {
    void OnEnterState() override;
    void OnStateUpdate() override;
    void ExitState() override;
};

} // namespace VORN::Tarnox
