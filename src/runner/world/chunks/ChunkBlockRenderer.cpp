/*
 * Fills a chunk with themed assets, spread over many frames. `SpawnBlockAssets` dresses the
 * blocks, then the boundary streaks, then the chunk's own placers, and last the placers that came
 * along inside spawned scenery. Each asset goes through `SpawnAsset`, which records it in
 * `_spawnedAssets`, and `CleanupBlockAssets` empties that list when the chunk raises
 * `OnDespawned`. `Initialize` must run first, as it sets the chunk that the job reads.
 */
#include "runner/world/chunks/ChunkBlockRenderer.h"

#include "core/EngineLog.h"
#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "foundation/pooling/SpawnPool.h"
#include "foundation/random/VornRandom.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/reporting/TarnoxException.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/Block.h"
#include "runner/world/chunks/BoundarySlotAssetType.h"
#include "runner/world/chunks/BoundarySlotStreak.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/chunks/ChunkAssetPlacer.h"
#include "runner/world/chunks/ConstraintPair.h"
#include "runner/world/themes/Theme.h"
#include "runner/world/themes/ThemedAsset.h"

namespace VORN::Tarnox {

void ChunkBlockRenderer::Initialize(Chunk& chunk) {
    _chunk = &chunk;
    chunk.OnDespawned.Add(this, &ChunkBlockRenderer::CleanupBlockAssets);
}

// `theme` and `pool` are taken by value, so the routine keeps its own handles across the waits.
Routine ChunkBlockRenderer::SpawnBlockAssets(Shared<RunnerCoreThemeAdapter> theme, Ref<SpawnPool> pool,
                                             int currentSpawn, VornRandom* random) {
    _chunk->OnGraphicsSpawnStarted.Raise(_chunk);
    _blockPool = pool;
    // Drops the placers noted during an earlier use of this chunk.
    _nestedPlacers.clear();

    for (const Ref<Block>& block : _chunk->Blocks) {
        DressBlock(*block, *theme);
        co_await NextFrame{};
    }

    for (const BoundarySlotStreak& streak : _chunk->Info().BoundaryStreaks) {
        // The streak's end in cells, not included: a start at z 4 with 3 slots of 4 cells ends at
        // 16. Each pick is told how much is left, so after a piece 8 deep the next one hears 4.
        const int end = streak.StartOffset.z + streak.Length * WorldConstants::ChunkBorderCellDepth;
        for (Vector3i offset = streak.StartOffset; _chunk->Info().SpawnBoundaryAssets && offset.z < end;) {
            const BoundaryAssetResult picked =
                PickBoundary(streak, end - offset.z, currentSpawn + offset.z, *theme, *random);
            // Without a slot type there is no depth to advance by, so the rest of this streak
            // stays bare and the job goes on with the next.
            if (!picked.Slot) {
                EngineLog::Error(fmt::format("Couldn't find a Boundary asset for side {} and length {}",
                                             EnumName(streak.Side), end - offset.z));
                break;
            }
            // A type without a template leaves a gap: nothing is spawned, but the offset still
            // moves on by the type's depth.
            if (picked.Template) {
                const Vec3 position = WorldConstants::WorldFromCellPositionCentered(offset);
                const Ref<ThemedAsset> asset = SpawnAsset(picked.Template, position, _chunk->GetTransform());
                BoundarySpawned.Raise(picked.Slot, position);
                Unfold(*asset, *random);
            }
            // Moves at least one cell, as a depth of 0 would keep the loop at the same offset
            // forever.
            offset.z += std::max(picked.Slot->CellDepth, 1);
            co_await NextFrame{};
        }
    }

    for (const Ref<ChunkAssetPlacer>& placer : _chunk->AssetPlacers) {
        if (Fill(*placer, *theme, *random)) {
            placer->AlertOnAssetSpawned();
        }
    }
    co_await NextFrame{};

    // The list grows while it is walked.
    for (size_t i = 0; i < _nestedPlacers.size(); ++i) {
        // Scenery placed here may bring placers of its own, which `Unfold` appends, so nesting of
        // any depth is followed until the list runs out. An index is used because growth may move
        // the elements and break iterators.
        if (const Ref<ThemedAsset> asset = Fill(*_nestedPlacers[i], *theme, *random)) {
            Unfold(*asset, *random);
        }
    }
    co_await NextFrame{};

    _chunk->OnGraphicsSpawned.Raise(_chunk);
}

// The one way in for pooled assets: what is spawned around it would not be handed back at despawn.
Ref<ThemedAsset> ChunkBlockRenderer::SpawnAsset(Ref<ThemedAsset> original, Vec3 localPosition, Transform& parent) {
    const Ref<ThemedAsset> asset = _blockPool->Spawn(original, &parent);
    asset->PlaceAssetAtParent(parent, localPosition);
    return _spawnedAssets.emplace_back(asset);
}

// Listeners hear of the despawn while the asset is still out of the pool. Clearing the list keeps
// a second call from returning the same assets twice.
void ChunkBlockRenderer::CleanupBlockAssets() {
    for (const Ref<ThemedAsset>& asset : _spawnedAssets) {
        asset->OnAssetDespawned.Raise();
        _blockPool->Despawn(&asset->GetTransform());
    }
    _spawnedAssets.clear();
}

void ChunkBlockRenderer::DressBlock(const Block& block, const RunnerCoreThemeAdapter& theme) {
    if (!block.UseBlockModel() || !block.Owner().ActiveInHierarchy()) {
        return;
    }
    const ThemedAssets* templates = theme.RequestAssets(block.AssetType());
    if (!templates || templates->empty()) {
        return;
    }
    const int count = static_cast<int>(templates->size());
    // A fixed variant wraps round: 5 with 3 templates gives index 2. A negative one draws from
    // `EngineRandom`, so it does not advance the random that the job was given.
    const int index = block.VisualVariant() >= 0 ? block.VisualVariant() % count : EngineRandom::Range(0, count);
    SpawnAsset((*templates)[index], {}, block.GetTransform());
}

BoundaryAssetResult ChunkBlockRenderer::PickBoundary(const BoundarySlotStreak& streak, int length, int distance,
                                                     RunnerCoreThemeAdapter& theme, VornRandom& random) const {
    // The streak's own constraint comes first, then the renderer's constraint for that side; only
    // when both are null does the theme choose by length and distance.
    const Ref<BoundarySlotAssetType> type =
        streak.Constraint ? streak.Constraint : Constraints.GetConstraint(streak.Side);
    if (!type) {
        return theme.GetBoundaryAsset(streak.Side, length, distance, random);
    }
    const ThemedAssets* templates = theme.RequestAssets(type);
    // The type is returned even without a template, so that the caller can tell an empty stretch
    // from a failed pick.
    return {type, templates && !templates->empty() ? random.RandomElement(*templates) : nullptr};
}

Ref<ThemedAsset> ChunkBlockRenderer::Fill(ChunkAssetPlacer& placer, const RunnerCoreThemeAdapter& theme,
                                          VornRandom& random) {
    const Ref<ThemedAsset> original =
        ThemedAssetExtensions::Variant(theme.RequestAssets(placer.AssetType), placer.VisualVariant, &random);
    // A missing asset is reported, not thrown, so one gap in a theme does not stop the rest of the
    // job.
    if (!original) {
        const std::string type = placer.AssetType ? placer.AssetType->Name() : "";
        FirebaseCrashlyticsWrapper::LogException(
            std::make_exception_ptr(TarnoxException("asset is null for asset type " + type)));
        return nullptr;
    }
    return SpawnAsset(original, {}, placer.GetTransform());
}

// Notes placers without filling them, leaving that to the last stage of the job.
void ChunkBlockRenderer::Unfold(ThemedAsset& asset, VornRandom& random) {
    asset.ApplyRandomizers(random);
    asset.Owner().ForEachComponentInChildren<ChunkAssetPlacer>(
        [&](ChunkAssetPlacer& placer) { _nestedPlacers.emplace_back(&placer); });
}

VORN_REFLECT(ChunkBlockRenderer, Component) {}

} // namespace VORN::Tarnox
