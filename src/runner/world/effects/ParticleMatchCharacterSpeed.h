#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Makes the particles beside it as fast as a multiple of the runner's speed.
class ParticleMatchCharacterSpeed : public Component {
protected:
    void Update() override;

private:
    VORN_REFLECTED;

    float _speedMultiplier = 0; ///< 0 leaves them alone.
};

} // namespace VORN::Tarnox
