/*
 * Looks up the chaser on the first request and keeps it; while none is found, each further request
 * searches again.
 */
#include "runner/character/chaser/EnemySystem.h"

#include "engine/scene/Scene.h"

namespace VORN::Tarnox {

Ref<GuardAndDogBehaviour> EnemySystem::GuardAndDogBehaviour() {
    if (!_guardAndDogBehaviour) {
        _guardAndDogBehaviour = Scene::FindComponent<Tarnox::GuardAndDogBehaviour>();
    }
    return _guardAndDogBehaviour;
}

VORN_REFLECT(EnemySystem, AssetSystem) {}

} // namespace VORN::Tarnox
