/*
 * Plays a set of animations and particle systems together. Untrigger takes back the particles
 * alone and leaves the animations as they are.
 */
#include "runner/world/effects/TriggeredThemeVisuals.h"

#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>

namespace VORN::Tarnox {

void TriggeredThemeVisuals::Trigger() {
    for (const Ref<Animation>& animation : _animations) {
        animation->Play();
    }
    std::ranges::for_each(_particles, &ParticleSystem::Play);
}

void TriggeredThemeVisuals::Untrigger() {
    // Stopping comes first, so that no new particles are emitted after the clearing.
    std::ranges::for_each(_particles, &ParticleSystem::Stop);
    std::ranges::for_each(_particles, &ParticleSystem::Clear);
}

VORN_REFLECT(TriggeredThemeVisuals, Component) {
    FIELDS(_animations, _particles);
    METHODS(Trigger, Untrigger);
}

} // namespace VORN::Tarnox
