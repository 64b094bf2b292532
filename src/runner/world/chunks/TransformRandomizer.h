#pragma once

#include "runner/world/chunks/ChunkRandomizer.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Jitters its object. This is for looks only, so it leaves the route's random alone.
class TransformRandomizer final : public ChunkRandomizer {
public:
    void Initialize() override;
    void ApplyRandomizer(VornRandom&) override;

private:
    VORN_REFLECTED;

    Vec3 _offsetJitter;
    Vec3 _rotationJitter; ///< Degrees.
    Vec3 _initialLocalPosition;
    Quat _initialLocalRotation;
    bool _initialized = false;
};

} // namespace VORN::Tarnox
