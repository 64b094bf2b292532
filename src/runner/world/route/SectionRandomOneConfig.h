/*
 * Declares a section that places one chunk per use and leaves the choice open to derived classes.
 */
#pragma once

#include "runner/world/route/ISectionIterator.h"
#include "runner/world/route/SectionConfig.h"

#include <memory>

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// One of its chunks.
class SectionRandomOneConfig : public SectionConfig {
public:
    ChunkTemplates GetChunkTemplates() const override { return Chunks; }
    // Only one chunk is placed, so depths of 100 and 300 give 300, not a sum.
    float GetEstimatedLength() const override { return MaxSize(); }
    virtual int GetNextIndex(VornRandom& random);

    ChunkTemplates Chunks;

protected:
    std::unique_ptr<ISectionIterator> GetIterator() override;
};

} // namespace VORN::Tarnox
