#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Varies its part of a chunk or themed asset from use to use. Parents are applied before their children, and one on an
/// inactive object is applied too.
class ChunkRandomizer : public Component {
public:
    virtual void Initialize() {}
    virtual void ApplyRandomizer(VornRandom& random) = 0;

protected:
    void SetChildrenActive(bool active) const;
};

} // namespace VORN::Tarnox
