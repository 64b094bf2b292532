/*
 * Declares a section whose chunk list is both what it may place and the order in which it places
 * it.
 */
#pragma once

#include "runner/world/route/ISectionIterator.h"
#include "runner/world/route/SectionConfig.h"

#include <memory>

namespace VORN::Tarnox {

/// All its chunks, in order.
class SectionSequentialConfig final : public SectionConfig {
public:
    ChunkTemplates GetChunkTemplates() const override { return Chunks; }

    ChunkTemplates Chunks;

private:
    std::unique_ptr<ISectionIterator> GetIterator() override;
};

} // namespace VORN::Tarnox
