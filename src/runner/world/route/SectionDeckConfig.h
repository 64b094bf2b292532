#pragma once

#include "engine/scene/Component.h"
#include "runner/world/route/ISectionIterator.h"
#include "runner/world/route/SectionConfig.h"

#include <memory>

namespace VORN::Tarnox {

/// The prelude, if it has one, then all of the deck in a shuffled order.
class SectionDeckConfig final : public SectionConfig {
public:
    ChunkTemplates GetChunkTemplates() const override;

    Ref<Chunk> PreludeChunk;
    ChunkTemplates DeckChunks;

private:
    std::unique_ptr<ISectionIterator> GetIterator() override;
};

} // namespace VORN::Tarnox
