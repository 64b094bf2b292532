#pragma once

#include "meta/crew/model/ModelAttachPointType.h"
#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN {

class ParticleSystem;
} // namespace VORN

namespace VORN::Tarnox {

class MainCharacterSystem;
class ThemeConfig;

/// Keeps the stars over the head, without following its sideways sway.
class DizzyStarsEffectsController final : public Component {
public:
    void Attach(Transform& character, const ModelAttachPoints& attachPoints);

private:
    VORN_REFLECTED;

    void LateUpdate() override;

    float _heightOffset = 3;
    Ref<ModelAttachPointType> _dizzyStarsAttachPoint;
    Ref<Transform> _character;
    Ref<Transform> _target;
};

/// The dirt that a roll throws up, in the city's colours.
class RollDirtEffectController final : public Component {
public:
    void ApplyTheme(const ThemeConfig& theme);

private:
    VORN_REFLECTED;

    Ref<ParticleSystem> _rockEffect;
    Ref<ParticleSystem> _dustEffect;
};

enum class ParticleSpeedMode { StartSpeed, SimulationSpeed };

/// Keeps a trail's particles in step with the runner's speed.
class TrailSpeedController final : public Component {
private:
    VORN_REFLECTED;

    void Update() override;

    float _speedMultiplier = 1;
    ParticleSpeedMode _speedMode = ParticleSpeedMode::StartSpeed;
    Ref<ParticleSystem> _particleSystem;
    Ref<MainCharacterSystem> _mainCharacterSystem;
};

} // namespace VORN::Tarnox
