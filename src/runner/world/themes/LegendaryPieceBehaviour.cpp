/*
 * Starts and stops a piece's animations and particles together. Where the piece is hidden between
 * triggers, it is switched on before anything plays, and switched off only after everything has
 * been reset.
 */
#include "runner/world/themes/LegendaryPieceBehaviour.h"

#include "core/Reflect.h"
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>

namespace VORN::Tarnox {

void LegendaryPieceBehaviour::Play() {
    if (_disableWhileNotTriggered) {
        Owner().SetActive(true);
    }
    for (const Ref<Animation>& animation : _animations) {
        animation->Play();
    }
    std::ranges::for_each(_particles, &ParticleSystem::Play);
}

void LegendaryPieceBehaviour::Stop() {
    std::ranges::for_each(_animations, &Animation::Stop);
    std::ranges::for_each(_particles, &ParticleSystem::Stop);
    std::ranges::for_each(_particles, &ParticleSystem::Clear);
    for (const Ref<Transform>& transform : _transforms) {
        transform->SetLocal({}, {}, Vec3(1));
        // This sets the world rotation after the local one, so a rotated parent doesn't leave the
        // part turned.
        transform->SetRotation({});
    }
    if (_disableWhileNotTriggered) {
        Owner().SetActive(false);
    }
}

VORN_REFLECT(LegendaryPieceBehaviour, Component) {
    FIELDS(_animations, _particles, _transforms, _disableWhileNotTriggered);
}

} // namespace VORN::Tarnox
