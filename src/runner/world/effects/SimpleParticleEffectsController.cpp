/*
 * Passes one call to start or stop on to each particle system in a list, in order. An empty list
 * does nothing, and the entries must not be null.
 */
#include "runner/world/effects/SimpleParticleEffectsController.h"

#include "core/Reflect.h"
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>

namespace VORN::Tarnox {

void SimpleParticleEffectsController::PlayEffects() {
    std::ranges::for_each(_effects, &ParticleSystem::Play);
}

void SimpleParticleEffectsController::StopEffects() {
    std::ranges::for_each(_effects, &ParticleSystem::Stop);
}

VORN_REFLECT(SimpleParticleEffectsController, Component) {
    FIELD(_effects);
    METHODS(PlayEffects, StopEffects);
}

} // namespace VORN::Tarnox
