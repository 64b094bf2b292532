/*
 * Places pooled chunks end to end along z and keeps the list, the links between neighbours and the
 * anchor for the next chunk in step. The caller begins a placement, may prepare the chunk, and
 * then finishes it. The searches and the cleanup rely on the list being in route order.
 */
#include "runner/world/route/ChunkBuilder.h"

#include "core/EngineLog.h"
#include "foundation/pooling/SpawnPool.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/chunks/TarnoxChunk.h"
#include "runner/world/route/SectionConfig.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

float StartOf(const Chunk* chunk) {
    return chunk->GetTransform().LocalPosition().z;
}

float EndOf(const Chunk* chunk) {
    return chunk->ExitAnchorWorldPosition().z;
}

Ref<SectionConfig> SectionOf(Ref<Chunk> chunk) {
    const auto owned = chunk.As<TarnoxChunk>();
    return owned ? owned->OwningSection : nullptr;
}

std::string SectionNameOf(Ref<Chunk> chunk) {
    return SectionOf(chunk) ? SectionOf(chunk)->Name() : "";
}

} // namespace

ChunkBuilder::ChunkBuilder(Ref<SpawnPool> chunkPool) : _chunkPool(chunkPool) {
    _chunkPool->dontReparent = true;
}

Ref<Chunk> ChunkBuilder::BeginChunkPlacement(Ref<Chunk> original) {
    return Place(original, _chunks.size(), _nextAnchorPosition);
}

Ref<Chunk> ChunkBuilder::BeginChunkInsertPlacement(Ref<Chunk> original, float preferredPosition) {
    size_t index = _chunks.size();
    // Walks back from the end. With sections A, A, B, B ending at 100, 200, 300 and 400 and a
    // preferred position of 250, the first B gives index 3 and the chunk ending at 200 stops the
    // walk, so the new one goes between the two Bs.
    for (size_t i = _chunks.size(); i-- > 0 && EndOf(_chunks[i]) >= preferredPosition;) {
        if (i == 0 || SectionOf(_chunks[i]) != SectionOf(_chunks[i - 1])) {
            index = i + 1;
        }
    }
    // Holds for an empty list too, so the index - 1 below stays in range.
    if (index == _chunks.size()) {
        return BeginChunkPlacement(original);
    }
    const Ref<Chunk> chunk = Place(original, index, _chunks[index - 1]->ExitAnchorWorldPosition());
    // Front to back, as each chunk starts where the one before it has just been moved to.
    for (size_t i = index + 1; i < _chunks.size(); ++i) {
        _chunks[i]->GetTransform().SetLocalPosition(_chunks[i - 1]->ExitAnchorWorldPosition());
    }
    return chunk;
}

void ChunkBuilder::FinishChunkPlacement() {
    // Taken from the last chunk, not the new one, since an insertion moves the end too. Needs at
    // least one chunk.
    _nextAnchorPosition = LastChunk()->ExitAnchorWorldPosition();
}

Ref<Chunk> ChunkBuilder::Place(Ref<Chunk> original, size_t index, Vec3 position) {
    const Ref<Chunk> chunk = _chunkPool->Spawn(original, position, Quat());
    chunk->GetTransform().SetParent(nullptr);
    // Without a parent, local and world positions are the same, which the rest of this class
    // counts on.
    chunk->GetTransform().SetLocalPosition(position);
    _chunks.insert(_chunks.begin() + static_cast<ptrdiff_t>(index), chunk);
    if (index > 0) {
        chunk->Previous = _chunks[index - 1];
        chunk->Previous->SetNext(chunk);
    }
    if (index + 1 < _chunks.size()) {
        _chunks[index + 1]->Previous = chunk;
        chunk->SetNext(_chunks[index + 1]);
    }
    return chunk;
}

void ChunkBuilder::DespawnChunk(Chunk& chunk) {
    chunk.Despawn();
    chunk.Unlink();
    _chunkPool->Despawn(&chunk.GetTransform());
}

void ChunkBuilder::CleanupPassedChunks(float observerZ) {
    // At the default distance and an observer at 1000, a chunk ending at 699 goes and one ending
    // at 700 stays.
    while (!_chunks.empty() && EndOf(_chunks.front()) < observerZ - CleanupDistance) {
        DespawnChunk(*_chunks.front());
        _chunks.erase(_chunks.begin());
    }
}

void ChunkBuilder::CleanAllChunks() {
    for (const Ref<Chunk>& chunk : _chunks) {
        DespawnChunk(*chunk);
    }
    _chunks.clear();
}

void ChunkBuilder::WorldReposition(float amount) {
    // The anchor shifts with the chunks, or the next one would not join the last.
    _nextAnchorPosition.z -= amount;
    for (const Ref<Chunk>& chunk : _chunks) {
        chunk->GetTransform().SetLocalPosition(chunk->GetTransform().LocalPosition() - Axis::Forward * amount);
    }
}

Ref<Chunk> ChunkBuilder::FindNextChunk(Vec3 position) const {
    const auto found = std::ranges::find_if(_chunks, [&](const Chunk* chunk) { return StartOf(chunk) > position.z; });
    return found != _chunks.end() ? *found : nullptr;
}

Ref<Chunk> ChunkBuilder::FindCurrentChunk(Vec3 position) const {
    const auto found = std::ranges::find_if(
        _chunks, [&](const Chunk* chunk) { return StartOf(chunk) < position.z && position.z < EndOf(chunk); });
    return found != _chunks.end() ? *found : nullptr;
}

Ref<Chunk> ChunkBuilder::FindPreviousChunk(Vec3 position) const {
    const auto found =
        std::find_if(_chunks.rbegin(), _chunks.rend(), [&](const Chunk* chunk) { return EndOf(chunk) < position.z; });
    return found != _chunks.rend() ? *found : nullptr;
}

void ChunkBuilder::PrintSpawnedSections() const {
    std::string text = "Spawned Sections:\n";
    for (auto first = _chunks.begin(); first != _chunks.end();) {
        const auto end = std::find_if(first, _chunks.end(), [&](Ref<Chunk> chunk) {
            // A chunk without a section joins the run before it. The test is false for the first
            // chunk itself, so each run holds at least one.
            return SectionOf(chunk) && SectionOf(chunk) != SectionOf(*first);
        });
        text += fmt::format("\n[{}, {}] {}", StartOf(*first), EndOf(*std::prev(end)), SectionNameOf(*first));
        first = end;
    }
    EngineLog::Info(text);
}

void ChunkBuilder::PrintSpawnedChunks() const {
    std::string text = "Spawned Chunks:\n";
    for (const Ref<Chunk>& chunk : _chunks) {
        text += fmt::format("\n[{}, {}] {} ({})", StartOf(chunk), EndOf(chunk), chunk->Name(), SectionNameOf(chunk));
    }
    EngineLog::Info(text);
}

} // namespace VORN::Tarnox
