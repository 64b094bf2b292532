#pragma once

#include "core/Event.h"
#include "foundation/common/CacheBehavior.h"
#include "runner/world/chunks/BoundaryConfig.h"

namespace VORN::Tarnox {

/// Marks where one of the city's templates goes.
class ChunkAssetPlacer final : public Component {
public:
    void AlertOnAssetSpawned() { OnAssetSpawned.Raise(); }

    Ref<ThemedAssetType> AssetType;
    int VisualVariant = -1; ///< Out of range picks one at random.
    Event<> OnAssetSpawned;
};

} // namespace VORN::Tarnox
