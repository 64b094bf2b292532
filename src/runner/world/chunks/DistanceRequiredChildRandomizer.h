#pragma once

#include "runner/world/chunks/ChunkRandomizer.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Shows a rare filler at most once in a given distance, however many chunks carry one of that name, and else a plain
/// one.
class DistanceRequiredChildRandomizer final : public ChunkRandomizer {
public:
    void ApplyRandomizer(VornRandom&) override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    float DrawStart() const;

    Ref<SceneObject> _uniqueFiller;
    Ref<SceneObject> _fallbackFiller;
    float _minimumDistance = 0;
    float _initialRandomizedDistance = 0; ///< The count starts at a random z up to this.
    std::string _nameKey;                 ///< The unique filler's name, which its record is kept under.
};

} // namespace VORN::Tarnox
