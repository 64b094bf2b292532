#pragma once

#include "foundation/common/AssetSystem.h"

namespace VORN::Tarnox {

/// What the runner's own parts may ask of the powers running: the power system is the one implementation, found with
/// `SystemProvider::GetSystemOf<RunPowers>()`; a run without one has no power running. Main thread only.
class RunPowers : public AssetSystem {
public:
    /// A random board's power is running, which brings its own model.
    virtual bool IsRandomBoardActive() const = 0;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
