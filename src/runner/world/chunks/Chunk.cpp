/*
 * Runs the life of one stretch of route. On creation it gathers its blocks, randomizers, placers
 * and colliders, and each later stage changes the chunk and tells listeners through an event. The
 * block renderer listens for the despawn to hand back its assets. Neighbours are held as a two-way
 * link, whose halves are written separately.
 */
#include "runner/world/chunks/Chunk.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/physics/Collider.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/Block.h"
#include "runner/world/chunks/ChunkBlockRenderer.h"
#include "runner/world/chunks/ChunkRandomizer.h"

#include <utility>

namespace VORN::Tarnox {

namespace {

using SideType = ChunkBoundarySlot::SideType;

SideType Opposite(SideType side) {
    return side == SideType::Left ? SideType::Right : SideType::Left;
}
} // namespace

float Chunk::Depth() const {
    return static_cast<float>(_info.ExitAnchorOffset.z) * WorldConstants::CellDepth;
}

Vec3 Chunk::ExitAnchorWorldPosition() const {
    return GetTransform().LocalPosition() + WorldConstants::WorldFromCellPosition(_info.ExitAnchorOffset);
}

// Writes only this half of the link; `Previous` of the next chunk is left to the caller. The field
// is set before the event, so listeners already see the new neighbour.
void Chunk::SetNext(Ref<Chunk> next) {
    _next = next;
    NextChunkAssigned.Raise();
}

// Clears the neighbours' fields directly, since `SetNext` would raise `NextChunkAssigned`. Either
// neighbour may be null, as at the ends of a route.
void Chunk::Unlink() {
    if (Previous) {
        Previous->_next = nullptr;
    }
    if (_next) {
        _next->Previous = nullptr;
    }
    Previous = _next = nullptr;
}

void Chunk::OnCreate() {
    _chunkBlockRenderer->Initialize(*this);
    Blocks = GetComponentsInChildren<Block>(true);
    for (const Ref<Block>& block : Blocks) {
        block->Parent = this;
    }
    // Streaks are normally stored with the chunk. One without any slots also lands here, and its
    // list stays empty.
    if (_info.BoundaryStreaks.empty()) {
        EngineLog::Warning("The boundary slot streaks for " + Name() + " is empty. Computing them at runtime !!");
        _info.BoundaryStreaks = ComputeBoundaryStreaks(_info.BoundarySlots);
    }
    Randomizers = GetComponentsInChildren<ChunkRandomizer>(true);
    AssetPlacers = GetComponentsInChildren<ChunkAssetPlacer>(true);
    for (const Ref<ChunkRandomizer>& randomizer : Randomizers) {
        randomizer->Initialize();
    }
    Colliders = GetComponentsInChildren<Collider>(true);
}

// Block colliders come before the randomizers, and the event comes last, so that listeners find
// the chunk already varied.
void Chunk::Prepare(VornRandom& random) {
    Random = &random;
    MakeBlockColliders();
    for (const Ref<ChunkRandomizer>& randomizer : Randomizers) {
        randomizer->ApplyRandomizer(random);
    }
    OnPrepared.Raise(this);
}

void Chunk::Spawn() {
    Owner().SetActive(true);
    OnSpawned.Raise(this);
}

void Chunk::Despawn() {
    OnDespawned.Raise(this);
}

// Negates x and swaps sides in slots and streaks alike, so the two lists stay in step: a left slot
// at x -2 becomes a right one at 2. Depths along z are untouched, and a second call restores the
// first state.
void Chunk::MirrorCallback() {
    _info.ExitAnchorOffset.x *= -1;
    for (ChunkBoundarySlot& slot : _info.BoundarySlots) {
        slot.Offset.x *= -1;
        slot.Side = Opposite(slot.Side);
    }
    for (BoundarySlotStreak& streak : _info.BoundaryStreaks) {
        streak.StartOffset.x *= -1;
        streak.Side = Opposite(streak.Side);
    }
}

void Chunk::MakeBlockColliders() {
    // A pool holds a copy of every chunk that a route may lay, and most wait unused: their blocks' colliders are made
    // at the first placement, once for the copy's life.
    if (std::exchange(_blockCollidersMade, true)) {
        return;
    }
    for (const Ref<Block>& block : Blocks) {
        block->Initialize(this);
    }
    Colliders = GetComponentsInChildren<Collider>(true);
}

void Chunk::DisableColliders() {
    for (const Ref<Collider>& collider : Colliders) {
        collider->SetEnabled(false);
    }
}

void Chunk::EnableColliders() {
    for (const Ref<Collider>& collider : Colliders) {
        // A collider passed over here keeps its state, so activating its object later does not
        // enable it.
        if (collider->Owner().ActiveInHierarchy()) {
            collider->SetEnabled(true);
        }
    }
}

void Chunk::ToggleColliders() {
    for (const Ref<Collider>& collider : Colliders) {
        collider->SetEnabled(!collider->Enabled());
    }
}
VORN_REFLECT(Chunk, CacheBehavior) {
    FIELDS(_info, _chunkBlockRenderer);
}

} // namespace VORN::Tarnox
