#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class ParticleSystem;
}

namespace VORN::Tarnox {

using ParticleSystems = std::vector<Ref<ParticleSystem>>;

/// Lets wired events start and stop a set of particle systems.
class SimpleParticleEffectsController final : public Component {
public:
    void PlayEffects();
    void StopEffects();

private:
    VORN_REFLECTED;

    ParticleSystems _effects;
};

} // namespace VORN::Tarnox
