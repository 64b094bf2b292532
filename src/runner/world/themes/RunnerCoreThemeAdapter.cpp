/*
 * Offers a theme's templates to the route, and spaces out the scenery that has a cool-down. The
 * constructor flattens the theme's boundary slots into one spawn state per template.
 * GetBoundaryAsset picks among the states that are due and fit, then moves the picked one's next
 * spawn further on. ResetSpawnStates sets the first spawns, and WorldReposition keeps them in step
 * when the world's origin shifts.
 */
#include "runner/world/themes/RunnerCoreThemeAdapter.h"

#include "foundation/pooling/SpawnPool.h"
#include "foundation/pooling/TemplatePool.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/chunks/BoundaryAssetConfig.h"
#include "runner/world/chunks/BoundarySlotAssetType.h"
#include "runner/world/chunks/ChunkBoundarySlot.h"
#include "runner/world/themes/BoundaryAssetResult.h"
#include "runner/world/themes/Theme.h"
#include "runner/world/themes/ThemedAsset.h"

namespace VORN::Tarnox {

RunnerCoreThemeAdapter::RunnerCoreThemeAdapter(Ref<Theme> theme) : _theme(theme) {
    for (const auto& [type, templates] : theme->Entries()) {
        if (const Ref<BoundarySlotAssetType> slot = type.As<BoundarySlotAssetType>()) {
            for (const Ref<ThemedAsset>& original : templates) {
                _boundaryAssets.push_back({slot, original, original->GetComponent<BoundaryAssetConfig>()});
            }
        }
    }
}

BoundaryAssetResult RunnerCoreThemeAdapter::GetBoundaryAsset(ChunkBoundarySlot::SideType side, int maxDepth,
                                                             int currentDistance, VornRandom& random) {
    _availableBoundaryAssetCache.clear();
    for (BoundaryAssetSpawnState& state : _boundaryAssets) {
        // A state without a config ignores NextSpawn and is due at any distance.
        const bool isDue = !state.Config || state.NextSpawn <= currentDistance;
        if (isDue && state.Slot->Side == side && state.Slot->CellDepth <= maxDepth) {
            // Pointers into _boundaryAssets stay valid because that list is filled only in the
            // constructor.
            _availableBoundaryAssetCache.push_back(&state);
        }
    }
    if (_availableBoundaryAssetCache.empty()) {
        return {};
    }
    BoundaryAssetSpawnState& picked = *random.RandomElement(_availableBoundaryAssetCache);
    if (picked.Config) {
        // Picked at 500 with a cool-down of 200 and a jitter of 50, it is next due at 700 plus a
        // random part of the jitter.
        picked.NextSpawn =
            currentDistance + picked.Config->SpawnCooldown + random.Range(0, picked.Config->SpawnCooldownJitter);
    }
    return {picked.Slot, picked.Template};
}

void RunnerCoreThemeAdapter::ResetSpawnStates(VornRandom& random) {
    for (BoundaryAssetSpawnState& state : _boundaryAssets) {
        state.NextSpawn =
            state.Config ? state.Config->FirstSpawn + random.Range(0, state.Config->FirstSpawnJitter) : -1;
    }
}

void RunnerCoreThemeAdapter::WorldReposition(float amount) {
    for (BoundaryAssetSpawnState& state : _boundaryAssets) {
        // Rounded down, so rounding can't delay a spawn: 700 shifted by 500.5 gives 199.
        state.NextSpawn = FloorToInt(static_cast<double>(state.NextSpawn) - amount);
    }
}

void RunnerCoreThemeAdapter::SetBlockPreloadAmounts(SpawnPool& spawnPool) const {
    for (const auto& [type, templates] : _theme->Entries()) {
        for (const Ref<ThemedAsset>& original : templates) {
            // Each template gets the type's full amount; it isn't divided among them.
            spawnPool.GetTemplatePool(original->GetTransform())->preloadAmount = type->PreloadAmount();
        }
    }
}

} // namespace VORN::Tarnox
