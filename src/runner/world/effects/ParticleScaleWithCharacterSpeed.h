#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Makes the particles beside it as wide as a multiple of the runner's speed.
class ParticleScaleWithCharacterSpeed final : public Component {
private:
    VORN_REFLECTED;

    void Update() override;

    float _scaleMultiplierX = 0; ///< 0 leaves them alone.
};

} // namespace VORN::Tarnox
