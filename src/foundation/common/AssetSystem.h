#pragma once

#include "engine/scene/Component.h"

namespace VORN {

/// A service of the run. As an asset it lives, with its state, until the game ends.
class AssetSystem : public DataAsset {
public:
    /// Called by the start-up pipeline.
    virtual void Initialize() {}
    /// Called when a provider that lists it is destroyed.
    virtual void Cleanup() {}
};

} // namespace VORN
