#pragma once

#include "runner/world/chunks/BoundaryConfig.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

class Chunk;

/// Hands out the chunks of one use of a section. The first is taken without asking `HasNextChunk`.
class ISectionIterator {
public:
    virtual ~ISectionIterator() = default;

    virtual Ref<Chunk> GetNextChunkTemplate(VornRandom& random) = 0;
    virtual bool HasNextChunk() const = 0;
    virtual void PrepareSection(VornRandom& random) {}
};

} // namespace VORN::Tarnox
