#pragma once

#include "runner/world/route/SectionConfig.h"

namespace VORN::Tarnox {

/// Chooses the route's sections. All its depths count from the route's start position.
class Scheduler : public DataAsset {
public:
    /// Puts the sections back as they were before their first use.
    virtual void Reset() {}
    /// Begins a route.
    virtual void OnPrepare(VornRandom& random) {}
    virtual bool HasQueuedSection() const = 0;
    /// `requestedPosition` becomes the depth at which the section is to be inserted, or 0 to append it.
    virtual Ref<SectionConfig> GetNextSection(int distance, VornRandom& random, float& requestedPosition) = 0;
    /// The chunks that are worth making ahead of time.
    virtual ChunkTemplates GetAllChunkTemplates() const = 0;
};

} // namespace VORN::Tarnox
