#pragma once

#include "core/Routine.h"
#include "runner/world/chunks/BoundarySlotAssetType.h"
#include "runner/world/chunks/BoundarySlotStreak.h"
#include "runner/world/chunks/ConstraintPair.h"
#include "runner/world/themes/BoundaryAssetResult.h"
#include "runner/world/themes/RunnerCoreThemeAdapter.h"
#include "runner/world/themes/ThemedAsset.h"

namespace VORN::Tarnox {

class Block;
class Chunk;
class ChunkAssetPlacer;

/// Dresses its chunk in the city's templates, and gives them back to the block pool when the chunk is despawned.
class ChunkBlockRenderer final : public Component {
public:
    void Initialize(Chunk& chunk);

    /// A job for the worker queue that places one block or piece of scenery a step. `currentSpawn` is the chunk's z.
    /// `random` must outlive the job.
    Routine SpawnBlockAssets(Shared<RunnerCoreThemeAdapter> theme, Ref<SpawnPool> pool, int currentSpawn,
                             VornRandom* random);
    Ref<ThemedAsset> SpawnAsset(Ref<ThemedAsset> original, Vec3 localPosition, Transform& parent);
    void CleanupBlockAssets();

    ConstraintPair Constraints;
    Event<Ref<BoundarySlotAssetType>, Vec3> BoundarySpawned; ///< With its position in the chunk.

private:
    void DressBlock(const Block& block, const RunnerCoreThemeAdapter& theme);
    BoundaryAssetResult PickBoundary(const BoundarySlotStreak& streak, int length, int distance,
                                     RunnerCoreThemeAdapter& theme, VornRandom& random) const;
    /// Null when the city has nothing for the placer.
    Ref<ThemedAsset> Fill(ChunkAssetPlacer& placer, const RunnerCoreThemeAdapter& theme, VornRandom& random);
    /// Varies a placed asset and notes the placers that it brought along.
    void Unfold(ThemedAsset& asset, VornRandom& random);

    Ref<Chunk> _chunk;
    Ref<SpawnPool> _blockPool;
    std::vector<Ref<ThemedAsset>> _spawnedAssets;
    std::vector<Ref<ChunkAssetPlacer>> _nestedPlacers;
};

} // namespace VORN::Tarnox
