/*
 * Plays a list of sub sections one after another as if they were one section. The config makes an
 * iterator that holds one live sub section at a time and passes each chunk request on to it. A
 * later sub section is instantiated only when the one before it has run out, so its random draws
 * happen at that point. `PrepareSection` must run first, since it enters the first sub section.
 */
#include "runner/world/route/SectionCompositeConfig.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/chunks/Chunk.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

class CompositeIterator final : public ISectionIterator {
public:
    explicit CompositeIterator(const SectionCompositeConfig& config) : _config(config) {}

    void PrepareSection(VornRandom& random) override { Enter(0, random); }
    bool HasNextChunk() const override {
        // With sub sections of 2 and 1 chunks, the current iterator is spent after the second
        // chunk, but 0 + 1 < 2 still answers true.
        return _currentSection.IsValid() &&
               (_index + 1 < _config.Sections.size() || _currentSection.Iterator->HasNextChunk());
    }
    Ref<Chunk> GetNextChunkTemplate(VornRandom& random) override {
        if (_currentSection.IsValid() && !_currentSection.Iterator->HasNextChunk()) {
            Enter(_index + 1, random);
        }
        if (!_currentSection.IsValid()) {
            return nullptr;
        }
        const Ref<Chunk> chunk = _currentSection.Iterator->GetNextChunkTemplate(random);
        if (!chunk) {
            EngineLog::Error(fmt::format("Sub section {} (index {}) in composite section {} returned null chunk",
                                         _currentSection.Config->Name(), _index, _config.Name()));
        }
        return chunk;
    }

private:
    void Enter(size_t index, VornRandom& random) {
        _index = index;
        // Past the end an empty instance is stored, which makes `HasNextChunk` false and later
        // requests null.
        _currentSection =
            index < _config.Sections.size() ? _config.Sections[index]->MakeInstance(random) : SectionInstance();
    }

    const SectionCompositeConfig& _config;
    size_t _index = 0;
    SectionInstance _currentSection;
};

} // namespace

void SectionCompositeConfig::Reset() {
    std::ranges::for_each(Sections, &SectionConfig::Reset);
}

ChunkTemplates SectionCompositeConfig::GetChunkTemplates() const {
    ChunkTemplates templates;
    for (const Ref<SectionConfig>& section : Sections) {
        std::ranges::copy(section->GetChunkTemplates(), std::back_inserter(templates));
    }
    return templates;
}

float SectionCompositeConfig::GetEstimatedLength() const {
    float longest = 0;
    for (const Ref<SectionConfig>& section : Sections) {
        longest = std::max(longest, section->GetEstimatedLength());
    }
    return longest;
}

float SectionCompositeConfig::MaxSize() const {
    float size = 0;
    for (const Ref<SectionConfig>& section : Sections) {
        // Adds up, as the sub sections follow one another: sizes of 100 and 250 give 350.
        size += section->MaxSize();
    }
    return size;
}

std::unique_ptr<ISectionIterator> SectionCompositeConfig::GetIterator() {
    return std::make_unique<CompositeIterator>(*this);
}

VORN_REFLECT(SectionCompositeConfig, SectionConfig) {
    FIELD(Sections);
}

} // namespace VORN::Tarnox
