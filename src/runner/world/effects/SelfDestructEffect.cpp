/*
 * Counts the time since its object was enabled, then stops the particles and removes the object.
 */
#include "runner/world/effects/SelfDestructEffect.h"

#include "core/Reflect.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/pooling/PoolManager.h"

namespace VORN::Tarnox {

void SelfDestructEffect::Update() {
    if ((_timer += Time::DeltaTime()) < _timeToDestroy) {
        return;
    }
    _timer = 0;
    if (_particleSystem) {
        _particleSystem->Stop();
    }
    // The pool takes the transform, while destroying takes the whole owner; the flag must suit how
    // the object was made.
    _useSpawnPool ? PoolManager::Despawn(&GetTransform()) : Destroy(&Owner());
}

VORN_REFLECT(SelfDestructEffect, Component) {
    FIELDS(_particleSystem, _timeToDestroy, _useSpawnPool);
}

} // namespace VORN::Tarnox
