/*
 * Walks a section's chunk list from front to back, keeping the position in the iterator, so each
 * use starts again at the first chunk.
 */
#include "runner/world/route/SectionSequentialConfig.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/chunks/Chunk.h"

namespace VORN::Tarnox {

namespace {

class SequentialIterator final : public ISectionIterator {
public:
    explicit SequentialIterator(std::span<const Ref<Chunk>> chunks) : _chunks(chunks) {}

    bool HasNextChunk() const override { return _currentChunkIndex < _chunks.size(); }
    Ref<Chunk> GetNextChunkTemplate(VornRandom&) override {
        return HasNextChunk() ? _chunks[_currentChunkIndex++] : nullptr;
    }

private:
    // A view of the config's own list, which must not be resized while an iterator is in use.
    std::span<const Ref<Chunk>> _chunks;
    size_t _currentChunkIndex = 0;
};

} // namespace

std::unique_ptr<ISectionIterator> SectionSequentialConfig::GetIterator() {
    return std::make_unique<SequentialIterator>(Chunks);
}

VORN_REFLECT(SectionSequentialConfig, SectionConfig) {
    FIELD(Chunks);
}

} // namespace VORN::Tarnox
