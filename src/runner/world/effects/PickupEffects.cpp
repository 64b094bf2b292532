/*
 * Shows flashes for coins and power-ups, and leaves for bushes. The flashes listen to event
 * channels while enabled, whereas the leaves are started by a direct call and stopped by a timer.
 */
#include "runner/world/effects/PickupEffects.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/signals/EventChannel.h"
#include "runner/world/themes/ThemeConfig.h"

namespace VORN::Tarnox {

void PickupAnimation::StartAnimation() {
    _evalTime = 0;
    _graphics->SetLocalScale({});
    _graphics->SetEulerAngles({0, 0, EngineRandom::Range(0.0f, 359.0f)});
}

void PickupAnimation::OnEnable() {
    _coinPickupEvent->AddListener(this, &PickupAnimation::StartAnimation);
}

void PickupAnimation::OnDisable() {
    _coinPickupEvent->RemoveListeners(this);
}

void PickupAnimation::Update() {
    if (_evalTime < 1) {
        // The curve is read before the time moves on. At speed 2 with frames of 0.2 seconds, it is
        // read at 0, 0.4 and 0.8, and the third frame passes 1 and hides the graphic.
        const float scale = _curve.Evaluate(_evalTime);
        _evalTime += _curvEvaluationSpeed * Time::DeltaTime();
        _graphics->SetLocalScale(Vec3(_evalTime < 1 ? scale : 0));
    }
}

void PowerupPickupAnimation::StartAnimation() {
    _graphics->SetEulerAngles({0, 0, EngineRandom::Range(0.0f, 360.0f)});
    _animator->SetTrigger("Play");
}

void PowerupPickupAnimation::OnEnable() {
    for (const Ref<EventChannel>& channel : _powerupPickupEvents) {
        channel->AddListener(this, &PowerupPickupAnimation::StartAnimation);
    }
}

void PowerupPickupAnimation::OnDisable() {
    for (const Ref<EventChannel>& channel : _powerupPickupEvents) {
        channel->RemoveListeners(this);
    }
}

void BushCollisionEffectController::ApplyTheme(Ref<ThemeConfig> themeConfig) {
    _leavesEffect->OwnMaterial()->SetMainColor(themeConfig->BushCollisionColor);
}

// A second call while the leaves fly starts the full time again. _activeTime must be above 0 for
// Update to stop them.
void BushCollisionEffectController::SpawnLeaves(bool enabled) {
    _timer = enabled ? _activeTime : 0;
    enabled ? _leavesEffect->Play() : _leavesEffect->Stop();
}

void BushCollisionEffectController::Update() {
    // A timer at or below 0 is not counted further, so Stop is called once for each run.
    if (_timer > 0 && (_timer -= Time::DeltaTime()) <= 0) {
        _leavesEffect->Stop();
    }
}

VORN_REFLECT(PickupAnimation, Component) {
    FIELDS(_curvEvaluationSpeed, _curve, _graphics, _coinPickupEvent);
}
VORN_REFLECT(PowerupPickupAnimation, Component) {
    FIELDS(_powerupPickupEvents, _animator, _graphics);
}
VORN_REFLECT(BushCollisionEffectController, Component) {
    FIELDS(_leavesEffect, _activeTime);
}

} // namespace VORN::Tarnox
