/*
 * Switches trails and particle systems on and off, removes spent effects, and ties particle speed
 * and width to the runner. The switches act when called, while the rest work in Update and look
 * the runner up anew each frame.
 */
#include "runner/world/effects/ParticleEffects.h"

#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "foundation/pooling/PoolManager.h"
#include "runner/world/Runner.h"

#include <algorithm>

namespace VORN::Tarnox {

void TrailRendererController::TurnOn() {
    _trailRenderer->Emitting = true;
}

void TrailRendererController::TurnOff() {
    _trailRenderer->Emitting = false;
}

void SimpleParticleEffectsController::PlayEffects() {
    std::ranges::for_each(_effects, &ParticleSystem::Play);
}

void SimpleParticleEffectsController::StopEffects() {
    std::ranges::for_each(_effects, &ParticleSystem::Stop);
}

void TriggeredThemeVisuals::Trigger() {
    for (const Ref<Animation>& animation : _animations) {
        animation->Play();
    }
    std::ranges::for_each(_particles, &ParticleSystem::Play);
}

// Also run from Start, so the particles are off until the first Trigger. All systems are stopped
// before any is cleared. The animations are left as they are.
void TriggeredThemeVisuals::Untrigger() {
    std::ranges::for_each(_particles, &ParticleSystem::Stop);
    std::ranges::for_each(_particles, &ParticleSystem::Clear);
}

void SelfDestructEffect::Update() {
    if ((_timer += Time::DeltaTime()) < _timeToDestroy) {
        return;
    }
    // Starts the next wait from zero if the object comes back from the pool. With a limit of 1 and
    // frames of 0.4 seconds, the timer reads 0.4, 0.8, then 1.2, and the third frame gets here.
    _timer = 0;
    if (_particleSystem) {
        _particleSystem->Stop();
    }
    _useSpawnPool ? PoolManager::Despawn(&GetTransform()) : Destroy(&Owner());
}

void ParticleMatchCharacterSpeed::Update() {
    if (const Ref<RunnerBody> motor = FindRunnerBody(); motor && _speedMultiplier > 0) {
        GetComponent<ParticleSystem>()->StartSpeed = motor->ForwardSpeedTarget() * _speedMultiplier;
    }
}

// Sets the world rotation anew each frame, because a turn of the parent would otherwise carry
// over.
void SetParticleSpeed::Update() {
    GetTransform().SetRotation({});
    ParticleMatchCharacterSpeed::Update();
}

void ParticleScaleWithCharacterSpeed::Update() {
    // Without a runner, or with a multiplier of 0 or less, the last width stays.
    if (const Ref<RunnerBody> motor = FindRunnerBody(); motor && _scaleMultiplierX > 0) {
        GetComponent<ParticleSystem>()->SizeScale.x = motor->ForwardSpeedTarget() * _scaleMultiplierX;
    }
}

VORN_REFLECT(TrailRendererController, Component) {
    FIELD(_trailRenderer);
    METHODS(TurnOn, TurnOff);
}
VORN_REFLECT(SimpleParticleEffectsController, Component) {
    FIELD(_effects);
    METHODS(PlayEffects, StopEffects);
}
VORN_REFLECT(TriggeredThemeVisuals, Component) {
    FIELDS(_animations, _particles);
    METHODS(Trigger, Untrigger);
}
VORN_REFLECT(SelfDestructEffect, Component) {
    FIELDS(_particleSystem, _timeToDestroy, _useSpawnPool);
}
VORN_REFLECT(ParticleMatchCharacterSpeed, Component) {
    FIELD(_speedMultiplier);
}
VORN_REFLECT(SetParticleSpeed, ParticleMatchCharacterSpeed) {}
VORN_REFLECT(ParticleScaleWithCharacterSpeed, Component) {
    FIELD(_scaleMultiplierX);
}

} // namespace VORN::Tarnox
