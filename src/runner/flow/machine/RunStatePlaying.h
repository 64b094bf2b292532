#pragma once

#include "runner/flow/machine/RunWorldState.h"

namespace VORN::Tarnox {

/// The game loop.
class RunStatePlaying final : public RunWorldState {
    void OnEnterState() override;
    void OnStateUpdate() override;
    /// Moves everything back towards the origin, before coordinates grow too coarse.
    void RepositionWorld();

    Vec3 _anchorPosition{}; ///< Where the run started; it moves with the world.
};

} // namespace VORN::Tarnox
