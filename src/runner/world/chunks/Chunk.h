#pragma once

#include "core/Event.h"
#include "foundation/common/CacheBehavior.h"
#include "runner/world/chunks/Boundaries.h"
#include "runner/world/chunks/Mirroring.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

class Block;
class ChunkBlockRenderer;
class ChunkRandomizer;
class ChunkTrackHandler;
class RunnerCoreThemeAdapter;
class SectionConfig;
class TarnoxEntity;
class ThemeConfig;
class TrackController;

struct ChunkInfo {
    Vector3i ExitAnchorOffset; ///< Where the next chunk begins, in cells.
    bool SpawnBoundaryAssets = true;
    std::vector<ChunkBoundarySlot> BoundarySlots;
    std::vector<BoundarySlotStreak> BoundaryStreaks;
};

/// Marks where one of the city's templates goes.
class ChunkAssetPlacer final : public Component {
public:
    void AlertOnAssetSpawned() { OnAssetSpawned.Raise(); }

    Ref<ThemedAssetType> AssetType;
    int VisualVariant = -1; ///< Out of range picks one at random.
    Event<> OnAssetSpawned;
};

/// A piece of route, laid end to end with others. An instance belongs to the chunk pool and goes round: placed,
/// prepared (varied, colliders off), spawned (populated, colliders on), dressed by its renderer, despawned.
class Chunk : public CacheBehavior, public IMirrorableCallback {
public:
    const ChunkInfo& Info() const { return _info; }
    Ref<Tarnox::ChunkBlockRenderer> ChunkBlockRenderer() const { return _chunkBlockRenderer; }
    /// Its length along z.
    float Depth() const;
    Vec3 ExitAnchorWorldPosition() const;

    Ref<Chunk> Next() const { return _next; }
    void SetNext(Ref<Chunk> next);
    /// Forgets both neighbours, and is forgotten by them, without telling anybody.
    void Unlink();

    /// Applies the randomizers. `random` must outlive this use of the chunk.
    virtual void Prepare(VornRandom& random);
    virtual void Spawn();
    virtual void Despawn();
    void MirrorCallback() override;

    void DisableColliders();
    /// Only those on active objects.
    void EnableColliders();
    /// Flips each collider's own enabled state, whatever its object's.
    void ToggleColliders();

    Ref<Chunk> Previous;
    VornRandom* Random = nullptr;
    Shared<RunnerCoreThemeAdapter> Theme;

    // All that it contains, active or not, in hierarchy order.
    std::vector<Ref<Block>> Blocks;
    std::vector<Ref<ChunkRandomizer>> Randomizers;
    std::vector<Ref<ChunkAssetPlacer>> AssetPlacers;
    std::vector<Ref<Collider>> Colliders;

    Event<Ref<Chunk>> OnPrepared;
    Event<Ref<Chunk>> OnSpawned;
    Event<Ref<Chunk>> OnDespawned;
    Event<Ref<Chunk>> OnGraphicsSpawnStarted;
    Event<Ref<Chunk>> OnGraphicsSpawned;
    Event<> NextChunkAssigned;

protected:
    void OnCreate() override;

private:
    VORN_REFLECTED;
    friend class ChunkPlan;

    ChunkInfo _info;
    Ref<Tarnox::ChunkBlockRenderer> _chunkBlockRenderer;
    Ref<Chunk> _next;
};

/// A chunk with tracks and entities, and with the pieces that stand where its scenery changes.
class TarnoxChunk final : public Chunk {
public:
    using Chunk::Prepare;
    void Prepare(VornRandom& random, Ref<Tarnox::ThemeConfig> themeConfig, Ref<SectionConfig> owningSection);
    void Spawn() override;
    void Despawn() override;

    /// Matches the tracks' shadows to those of their neighbours.
    void RefreshTracks();
    void RefreshFinalTrack();
    /// Both reach into the neighbouring chunks; null at the ends of the route.
    Ref<TrackController> GetPreviousTrackController(size_t index) const;
    Ref<TrackController> GetNextTrackController(size_t index) const;
    const BoundaryTrackInfo& GetBoundaryInfoAt(float depth) const;
    /// Negative when this chunk lies further ahead than `other`, so that sorting puts the nearest last.
    int CompareTo(const TarnoxChunk& other) const;

    std::vector<Ref<TrackController>> Tracks; ///< In ascending z.
    std::vector<Ref<TarnoxEntity>> Entities;
    Ref<Tarnox::ThemeConfig> ThemeConfig;
    Ref<SectionConfig> OwningSection;
    Ref<BoundarySlotAssetType> LastBoundaryType; ///< Of the left side.
    bool GraphicsSpawned = false;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void ComputeTracks();
    void HandleOnGraphicsSpawned();
    void HandleBoundarySpawned(Ref<BoundarySlotAssetType> boundaryType, Vec3 position);
    void PlaceTransition(const BoundaryTransitionInfo& info, Ref<BoundarySlotAssetType> neighbour, Vec3 position);

    Ref<ChunkTrackHandler> _trackHandler;
};

} // namespace VORN::Tarnox
