#pragma once

#include "engine/animation/Animation.h"
#include "engine/scene/Component.h"
#include "runner/world/effects/SimpleParticleEffectsController.h"

namespace VORN::Tarnox {

/// On a legendary piece: what it does while the runner is near.
class LegendaryPieceBehaviour final : public Component {
public:
    void Play();
    void Stop();

private:
    VORN_REFLECTED;

    std::vector<Ref<Animation>> _animations;
    ParticleSystems _particles;
    std::vector<Ref<Transform>> _transforms; ///< Reset when it stops.
    bool _disableWhileNotTriggered = false;
};

} // namespace VORN::Tarnox
