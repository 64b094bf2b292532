#pragma once

#include "runner/world/chunks/BoundaryAssetConfig.h"
#include "runner/world/chunks/BoundarySlotAssetType.h"
#include "runner/world/chunks/ChunkBoundarySlot.h"
#include "runner/world/themes/BoundaryAssetResult.h"
#include "runner/world/themes/Theme.h"
#include "runner/world/themes/ThemedAsset.h"

namespace VORN {
class SpawnPool;
}

namespace VORN::Tarnox {

/// The route's view of the active theme: its templates, and which pieces of scenery are due again.
class RunnerCoreThemeAdapter {
public:
    explicit RunnerCoreThemeAdapter(Ref<Theme> theme);

    const ThemedAssets* RequestAssets(Ref<ThemedAssetType> type) const { return _theme->RequestAssets(type); }
    /// Picks scenery of at most `maxDepth` cells that is due at `currentDistance`, and starts its cool-down.
    BoundaryAssetResult GetBoundaryAsset(ChunkBoundarySlot::SideType side, int maxDepth, int currentDistance,
                                         VornRandom& random);
    void ResetSpawnStates(VornRandom& random);
    void WorldReposition(float amount);
    void SetBlockPreloadAmounts(SpawnPool& spawnPool) const;

private:
    struct BoundaryAssetSpawnState {
        Ref<BoundarySlotAssetType> Slot;
        Ref<ThemedAsset> Template;
        Ref<BoundaryAssetConfig> Config; ///< Without one the template is always due.
        int NextSpawn = 0;               ///< A world z.
    };

    Ref<Theme> _theme;
    std::vector<BoundaryAssetSpawnState> _boundaryAssets;
    std::vector<BoundaryAssetSpawnState*> _availableBoundaryAssetCache;
};

} // namespace VORN::Tarnox
