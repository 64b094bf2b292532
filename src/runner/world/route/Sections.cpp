/*
 * Implements the section kinds together with the iterators that step through them. A caller gets
 * an instance from `MakeInstance`, which makes the kind's iterator and prepares it, then asks for
 * templates while `HasNextChunk` holds. Progress within a use lives in the iterator, while the
 * alternating index and the drawn constraint are kept in the configs. Random draws come from the
 * `VornRandom` passed in, so adding or reordering calls that draw changes the later picks.
 */
#include "runner/world/route/Sections.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/chunks/Chunk.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

// Holds the config by non-const reference because asking for an index may advance the config's own
// state.
class RandomOneIterator final : public ISectionIterator {
public:
    explicit RandomOneIterator(SectionRandomOneConfig& config) : _config(config) {}

    bool HasNextChunk() const override { return !_hasReturnedChunk; }
    Ref<Chunk> GetNextChunkTemplate(VornRandom& random) override {
        // Marks the use as spent even when there are no chunks, so the caller gets null once and
        // no second try.
        _hasReturnedChunk = true;
        return _config.Chunks.empty() ? nullptr : _config.Chunks[_config.GetNextIndex(random)];
    }

private:
    SectionRandomOneConfig& _config;
    bool _hasReturnedChunk = false;
};

class SequentialIterator final : public ISectionIterator {
public:
    explicit SequentialIterator(std::span<const Ref<Chunk>> chunks) : _chunks(chunks) {}

    bool HasNextChunk() const override { return _currentChunkIndex < _chunks.size(); }
    Ref<Chunk> GetNextChunkTemplate(VornRandom&) override {
        // Reads and advances in one step; at the end the index stays equal to the size and further
        // calls give null.
        return HasNextChunk() ? _chunks[_currentChunkIndex++] : nullptr;
    }

private:
    std::span<const Ref<Chunk>> _chunks;
    size_t _currentChunkIndex = 0;
};

class DeckIterator final : public ISectionIterator {
public:
    explicit DeckIterator(const SectionDeckConfig& config) : _prelude(config.PreludeChunk), _hand(config.DeckChunks) {}

    void PrepareSection(VornRandom& random) override {
        random.Shuffle(_hand);
        _state = _prelude ? LayoutState::Prelude : LayoutState::Deck;
    }
    bool HasNextChunk() const override { return !_hand.empty(); }
    Ref<Chunk> GetNextChunkTemplate(VornRandom&) override {
        // The prelude is not part of the hand, so it is given once and uses up no deck chunk.
        if (_state == LayoutState::Prelude) {
            _state = LayoutState::Deck;
            return _prelude;
        }
        if (_hand.empty()) {
            return nullptr;
        }
        const Ref<Chunk> top = _hand.back();
        _hand.pop_back();
        return top;
    }

private:
    enum class LayoutState { Prelude, Deck };

    Ref<Chunk> _prelude;
    ChunkTemplates _hand;
    LayoutState _state = LayoutState::Deck;
};

class CompositeIterator final : public ISectionIterator {
public:
    explicit CompositeIterator(const SectionCompositeConfig& config) : _config(config) {}

    void PrepareSection(VornRandom& random) override { Enter(0, random); }
    bool HasNextChunk() const override {
        return _currentSection.IsValid() &&
               (_index + 1 < _config.Sections.size() || _currentSection.Iterator->HasNextChunk());
    }
    Ref<Chunk> GetNextChunkTemplate(VornRandom& random) override {
        // Moves on at the next request, not right after the last chunk, so the following sub
        // section draws nothing until it is needed.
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
        // Replacing the instance drops the finished iterator. Making the new one also clears the
        // constraint that sub section had drawn before.
        _currentSection =
            index < _config.Sections.size() ? _config.Sections[index]->MakeInstance(random) : SectionInstance();
    }

    const SectionCompositeConfig& _config;
    size_t _index = 0;
    SectionInstance _currentSection;
};

} // namespace

SectionInstance SectionConfig::MakeInstance(VornRandom& random) {
    SectionInstance instance{GetIterator(), this};
    instance.Iterator->PrepareSection(random);
    // Forgets the last use's pick. It stays null until `GetConstraints` is called, so a use that
    // never asks draws nothing.
    _chosenBoundary = nullptr;
    return instance;
}

const ConstraintPair* SectionConfig::GetConstraints(VornRandom& random) {
    if (!_chosenBoundary && !_constraints.empty()) {
        // Later calls in the same use return this pick; an empty list gives null without a draw.
        _chosenBoundary = &random.RandomElement(_constraints);
    }
    return _chosenBoundary;
}

float SectionConfig::GetEstimatedLength() const {
    float length = 0;
    for (const Ref<Chunk>& chunk : GetChunkTemplates()) {
        // The exit anchor's z is added for each template, so anchors at 120 and 80 make 200; a
        // null template adds 0.
        length += chunk ? chunk->ExitAnchorWorldPosition().z : 0;
    }
    return length;
}

float SectionConfig::MaxSize() const {
    float longest = 0;
    for (const Ref<Chunk>& chunk : GetChunkTemplates()) {
        longest = std::max(longest, chunk ? chunk->Depth() : 0);
    }
    return longest;
}

int SectionRandomOneConfig::GetNextIndex(VornRandom& random) {
    return random.RandomElementIndex(Chunks);
}

std::unique_ptr<ISectionIterator> SectionRandomOneConfig::GetIterator() {
    return std::make_unique<RandomOneIterator>(*this);
}

int SectionAlternatingOneConfig::GetNextIndex(VornRandom& random) {
    // Negative means not started. The start is drawn once until the next `Reset`, and the warning
    // can come only with that draw.
    if (_nextIndex < 0) {
        if (Chunks.size() > 2) {
            EngineLog::Warning("SectionAlternatingOneConfig " + Name() +
                               " has more than two chunk entries. This might lead to unintended behavior");
        }
        _nextIndex = random.RandomElementIndex(Chunks);
    }
    // The modulo needs at least one chunk; `RandomOneIterator` checks for an empty list before
    // calling. Three chunks starting at 2 give 2, 0, 1.
    return std::exchange(_nextIndex, (_nextIndex + 1) % static_cast<int>(Chunks.size()));
}

std::unique_ptr<ISectionIterator> SectionSequentialConfig::GetIterator() {
    return std::make_unique<SequentialIterator>(Chunks);
}

ChunkTemplates SectionDeckConfig::GetChunkTemplates() const {
    ChunkTemplates templates = DeckChunks;
    if (PreludeChunk) {
        templates.insert(templates.begin(), PreludeChunk);
    }
    return templates;
}

std::unique_ptr<ISectionIterator> SectionDeckConfig::GetIterator() {
    return std::make_unique<DeckIterator>(*this);
}

void SectionCompositeConfig::Reset() {
    // Reaches nested composites too, since `Reset` is virtual.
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
        size += section->MaxSize();
    }
    return size;
}

std::unique_ptr<ISectionIterator> SectionCompositeConfig::GetIterator() {
    return std::make_unique<CompositeIterator>(*this);
}

VORN_REFLECT(SectionConfig, DataAsset) {
    FIELD(_constraints);
}
VORN_REFLECT(SectionRandomOneConfig, SectionConfig) {
    FIELD(Chunks);
}
// Lists nothing of its own: `Chunks` is listed by the parent, and the turn index is left out.
VORN_REFLECT(SectionAlternatingOneConfig, SectionRandomOneConfig) {}
VORN_REFLECT(SectionSequentialConfig, SectionConfig) {
    FIELD(Chunks);
}
VORN_REFLECT(SectionDeckConfig, SectionConfig) {
    FIELDS(PreludeChunk, DeckChunks);
}
VORN_REFLECT(SectionCompositeConfig, SectionConfig) {
    FIELD(Sections);
}

} // namespace VORN::Tarnox
