#pragma once

#include "foundation/async/WorkerQueue.h"
#include "runner/world/chunks/Chunk.h"

namespace VORN::Tarnox {

/// For trying out one chunk: while it holds one, nothing else is placed.
class QuickPlayChunkManager final : public Component {
public:
    Ref<Chunk> Asset;
};

} // namespace VORN::Tarnox
