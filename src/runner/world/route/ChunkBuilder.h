#pragma once

#include "core/Math.h"
#include "core/Ref.h"

#include <vector>

namespace VORN {
class SpawnPool;
}

namespace VORN::Tarnox {

class Chunk;

/// Keeps the placed chunks in route order, each beginning where the one before it ends. They come from the pool and go
/// back to it, and stand at the root of the scene.
class ChunkBuilder {
public:
    static constexpr float DefaultCleanupDistance = 300;

    explicit ChunkBuilder(Ref<SpawnPool> chunkPool);

    void Prepare(Vec3 startPosition) { _nextAnchorPosition = startPosition; }
    /// Appends an instance of the template.
    Ref<Chunk> BeginChunkPlacement(Ref<Chunk> original);
    /// Inserts one after the first chunk of the earliest section whose first chunk reaches `preferredPosition`, a world
    /// z, and moves the later chunks along. Without such a place it appends.
    Ref<Chunk> BeginChunkInsertPlacement(Ref<Chunk> original, float preferredPosition);
    /// Moves the anchor to the end of the route.
    void FinishChunkPlacement();

    void CleanupPassedChunks(float observerZ);
    void CleanAllChunks();
    void WorldReposition(float amount);

    Vec3 NextAnchorPosition() const { return _nextAnchorPosition; }
    const std::vector<Ref<Chunk>>& Chunks() const { return _chunks; }
    Ref<Chunk> LastChunk() const { return _chunks.empty() ? nullptr : _chunks.back(); }
    /// Each is null when there is none. A position on a border is in no chunk.
    Ref<Chunk> FindNextChunk(Vec3 position) const;
    Ref<Chunk> FindCurrentChunk(Vec3 position) const;
    Ref<Chunk> FindPreviousChunk(Vec3 position) const;

    void PrintSpawnedSections() const;
    void PrintSpawnedChunks() const;

    float CleanupDistance = DefaultCleanupDistance; ///< How far behind the observer a chunk must end to be removed.

private:
    Ref<Chunk> Place(Ref<Chunk> original, size_t index, Vec3 position);
    void DespawnChunk(Chunk& chunk);

    Vec3 _nextAnchorPosition;
    Ref<SpawnPool> _chunkPool;
    std::vector<Ref<Chunk>> _chunks;
};

} // namespace VORN::Tarnox
