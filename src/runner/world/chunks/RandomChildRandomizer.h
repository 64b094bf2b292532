/*
 * Lists and hides its children at initialisation, then shows one or none at each application.
 */
#pragma once

#include "runner/world/chunks/ChunkRandomizer.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Shows one of its children.
class RandomChildRandomizer final : public ChunkRandomizer {
public:
    void Initialize() override;
    void ApplyRandomizer(VornRandom& random) override;

private:
    VORN_REFLECTED;

    float _activationProbability = 1;
    // Not reflected; a child added later joins at the next Initialize.
    std::vector<Ref<SceneObject>> _children;
};

} // namespace VORN::Tarnox
