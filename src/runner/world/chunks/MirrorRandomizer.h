#pragma once

#include "runner/world/chunks/ChunkRandomizer.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Mirrors its direct children about x = 0.
class MirrorRandomizer final : public ChunkRandomizer {
public:
    void ApplyRandomizer(VornRandom& random) override;

private:
    VORN_REFLECTED;

    bool InheritedState() const;

    float _mirrorProbability = 0.5f;
    bool _inheritParentMirroring = false; ///< Follows the nearest one above it instead of drawing.
    bool _mirrored = false;
};

} // namespace VORN::Tarnox
