#pragma once

#include "runner/world/chunks/ChunkAssetPlacer.h"
#include "runner/world/chunks/ChunkInfo.h"
#include "runner/world/chunks/IMirrorableCallback.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

class Block;
class ChunkBlockRenderer;
class ChunkRandomizer;
class RunnerCoreThemeAdapter;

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

    /// Applies the randomizers; the first time, it also gives the blocks their colliders. `random` must outlive this
    /// use of the chunk.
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
    std::vector<Ref<Collider>> Colliders; ///< Those of the blocks from the first `Prepare` on.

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

    void MakeBlockColliders();

    ChunkInfo _info;
    Ref<Tarnox::ChunkBlockRenderer> _chunkBlockRenderer;
    Ref<Chunk> _next;
    bool _blockCollidersMade = false;
};

} // namespace VORN::Tarnox
