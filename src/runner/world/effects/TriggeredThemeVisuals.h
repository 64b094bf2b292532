#pragma once

#include "runner/world/effects/SimpleParticleEffectsController.h"

namespace VORN {
class Animation;
}

namespace VORN::Tarnox {

/// Scenery that comes to life when a wired event says so.
class TriggeredThemeVisuals final : public Component {
public:
    void Trigger();
    void Untrigger();

private:
    VORN_REFLECTED;

    void Start() override { Untrigger(); }

    std::vector<Ref<Animation>> _animations;
    ParticleSystems _particles;
};

} // namespace VORN::Tarnox
