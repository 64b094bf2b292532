/*
 * Deals a section's chunks like a deck of cards, with an optional fixed opener. Each iterator owns
 * a copy of the deck, so shuffling and dealing leave the config as it was for the next use.
 * `PrepareSection` shuffles that copy and decides whether the prelude comes first; chunks are then
 * asked for one by one.
 */
#include "runner/world/route/SectionDeckConfig.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/chunks/Chunk.h"

namespace VORN::Tarnox {

namespace {

class DeckIterator final : public ISectionIterator {
public:
    explicit DeckIterator(const SectionDeckConfig& config) : _prelude(config.PreludeChunk), _hand(config.DeckChunks) {}

    void PrepareSection(VornRandom& random) override {
        random.Shuffle(_hand);
        _state = _prelude ? LayoutState::Prelude : LayoutState::Deck;
    }
    bool HasNextChunk() const override { return !_hand.empty(); }
    Ref<Chunk> GetNextChunkTemplate(VornRandom&) override {
        if (_state == LayoutState::Prelude) {
            _state = LayoutState::Deck;
            return _prelude;
        }
        if (_hand.empty()) {
            return nullptr;
        }
        // Dealt from the back, so a hand shuffled to B, C, A comes out as A, C, B, and removal
        // moves no other element.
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

} // namespace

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

VORN_REFLECT(SectionDeckConfig, SectionConfig) {
    FIELDS(PreludeChunk, DeckChunks);
}

} // namespace VORN::Tarnox
