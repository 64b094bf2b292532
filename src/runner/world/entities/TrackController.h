#pragma once

#include "runner/world/entities/TarnoxEntity.h"

namespace VORN::Tarnox {

/// A length of the three lanes' floor. A revive never switches it off.
class TrackController : public TarnoxEntity {
public:
    float Depth() const;
    /// Its z in the chunk.
    float Position() const { return GetTransform().LocalPosition().z; }

    void Enable() override {}
    void Disable() override {}
    virtual void Prepare(bool hasTracks, bool hasShadow);
    virtual void Refresh(bool previousHasShadow, bool nextHasShadow) {}

    bool HasTracks = false;
    bool HasShadow = false;

private:
    VORN_REFLECTED;

    int _cellDepth = 16;
};

} // namespace VORN::Tarnox
