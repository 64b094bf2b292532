/*
 * Sends the object back to its pool when the particle system beside it raises its stop event;
 * without one, nothing is subscribed.
 */
#include "foundation/pooling/ParticleSystemRecycler.h"

#include "core/Reflect.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/pooling/PoolManager.h"

namespace VORN {

void ParticleSystemRecycler::OnCreate() {
    if (const auto particles = GetComponent<ParticleSystem>()) {
        particles->Stopped.Add(this, [this] { PoolManager::Despawn(&GetTransform()); });
    }
}

VORN_REFLECT(ParticleSystemRecycler, Component) {}

} // namespace VORN
