/*
 * Yields a single chunk per use, chosen by index. The iterator asks the config for that index
 * through the virtual `GetNextIndex`, so a derived config can change the choice while the iterator
 * stays the same.
 */
#include "runner/world/route/SectionRandomOneConfig.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/chunks/Chunk.h"

namespace VORN::Tarnox {

namespace {

class RandomOneIterator final : public ISectionIterator {
public:
    explicit RandomOneIterator(SectionRandomOneConfig& config) : _config(config) {}

    bool HasNextChunk() const override { return !_hasReturnedChunk; }
    Ref<Chunk> GetNextChunkTemplate(VornRandom& random) override {
        // Set before the empty check, so a config without chunks gives one null and then ends.
        _hasReturnedChunk = true;
        return _config.Chunks.empty() ? nullptr : _config.Chunks[_config.GetNextIndex(random)];
    }

private:
    SectionRandomOneConfig& _config;
    bool _hasReturnedChunk = false;
};

} // namespace

int SectionRandomOneConfig::GetNextIndex(VornRandom& random) {
    return random.RandomElementIndex(Chunks);
}

std::unique_ptr<ISectionIterator> SectionRandomOneConfig::GetIterator() {
    return std::make_unique<RandomOneIterator>(*this);
}

VORN_REFLECT(SectionRandomOneConfig, SectionConfig) {
    FIELD(Chunks);
}

} // namespace VORN::Tarnox
