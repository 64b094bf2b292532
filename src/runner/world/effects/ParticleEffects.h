#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Animation;
class ParticleSystem;
class TrailRenderer;
} // namespace VORN

namespace VORN::Tarnox {

using ParticleSystems = std::vector<Ref<ParticleSystem>>;

/// Lets wired events start and stop a trail.
class TrailRendererController final : public Component {
public:
    void TurnOn();
    void TurnOff();

private:
    VORN_REFLECTED;

    Ref<TrailRenderer> _trailRenderer;
};

/// Lets wired events start and stop a set of particle systems.
class SimpleParticleEffectsController final : public Component {
public:
    void PlayEffects();
    void StopEffects();

private:
    VORN_REFLECTED;

    ParticleSystems _effects;
};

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

/// Removes its object some time after it was enabled.
class SelfDestructEffect final : public Component {
private:
    VORN_REFLECTED;

    void OnEnable() override { _timer = 0; }
    void Update() override;

    Ref<ParticleSystem> _particleSystem; ///< Stopped first; may be null.
    float _timeToDestroy = 1;
    bool _useSpawnPool = true;
    float _timer = 0;
};

/// Makes the particles beside it as fast as a multiple of the runner's speed.
class ParticleMatchCharacterSpeed : public Component {
protected:
    void Update() override;

private:
    VORN_REFLECTED;

    float _speedMultiplier = 0; ///< 0 leaves them alone.
};

/// The same, and keeps the emitter from turning with its parent.
class SetParticleSpeed final : public ParticleMatchCharacterSpeed {
    void Update() override;
};

/// Makes the particles beside it as wide as a multiple of the runner's speed.
class ParticleScaleWithCharacterSpeed final : public Component {
private:
    VORN_REFLECTED;

    void Update() override;

    float _scaleMultiplierX = 0; ///< 0 leaves them alone.
};

} // namespace VORN::Tarnox
