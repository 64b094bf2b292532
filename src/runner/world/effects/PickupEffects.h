#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace VORN {
class Animator;
class EventChannel;
class ParticleSystem;
} // namespace VORN

namespace VORN::Tarnox {

class ThemeConfig;

/// The flash on the runner when a coin is collected.
class PickupAnimation final : public Component {
public:
    void StartAnimation();

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float _curvEvaluationSpeed = 1; ///< Times through the curve in a second.
    AnimationCurve _curve;          ///< The scale, from 0 to 1.
    Ref<Transform> _graphics;
    Ref<EventChannel> _coinPickupEvent;
    float _evalTime = 1;
};

/// The flash on the runner when a power-up is collected.
class PowerupPickupAnimation final : public Component {
public:
    void StartAnimation();

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<EventChannel>> _powerupPickupEvents;
    Ref<Animator> _animator;
    Ref<Transform> _graphics;
};

/// The leaves that fly when the runner brushes a bush.
class BushCollisionEffectController final : public Component {
public:
    void ApplyTheme(Ref<ThemeConfig> themeConfig);
    void SpawnLeaves(bool enabled);

private:
    VORN_REFLECTED;

    void Start() override { SpawnLeaves(_timer > 0); }
    void Update() override;

    Ref<ParticleSystem> _leavesEffect;
    float _activeTime = 1;
    float _timer = 0;
};

} // namespace VORN::Tarnox
