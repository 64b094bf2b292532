/*
 * Hides an object first and lets a random draw decide whether it appears.
 */
#pragma once

#include "runner/world/chunks/ChunkRandomizer.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Shows its object, or not.
class ActivationRandomizer final : public ChunkRandomizer {
public:
    // Keeps the object hidden until ApplyRandomizer has made its draw.
    void Initialize() override { Owner().SetActive(false); }
    void ApplyRandomizer(VornRandom& random) override;

private:
    VORN_REFLECTED;

    float _activationProbability = 0.5f;
};

} // namespace VORN::Tarnox
