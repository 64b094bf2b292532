#pragma once

#include "runner/flow/machine/RunWorldState.h"

namespace VORN::Tarnox {

/// Loads the city, the character and the board, once.
class RunStateInitialize final : public RunWorldState {
    static constexpr int TotalWorkingSystems = 3;

    void OnEnterState() override;
    void OnStateUpdate() override;
    void ExitState() override;

    void HandleCharacterLoaded(bool loaded);

    int _workingSystems = TotalWorkingSystems;
};

} // namespace VORN::Tarnox
