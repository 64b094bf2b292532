#pragma once

#include "runner/world/chunks/ChunkRandomizer.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Moves its object to one of the allowed lanes.
class RandomLane final : public ChunkRandomizer {
public:
    void ApplyRandomizer(VornRandom& random) override;

private:
    VORN_REFLECTED;

    bool _left = true;
    bool _middle = true;
    bool _right = true;
};

} // namespace VORN::Tarnox
