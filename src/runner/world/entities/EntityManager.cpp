/*
 * Clears entities in two steps: they are told to despawn, by distance or by force, and then those
 * in the `Despawned` state go back to the pool. One that is still held stays listed for a later
 * cleanup.
 */
#include "runner/world/entities/EntityManager.h"

#include "foundation/pooling/SpawnPool.h"

#include <algorithm>

namespace VORN::Tarnox {

void EntityManager::CleanupEntities(float observerPositionZ) {
    for (const Ref<EntityController>& entity : _entities) {
        // With the observer at z 200, entities below z 150 are told to despawn.
        if (entity->WorldPosition().z < observerPositionZ - EntityCleanupDistance) {
            entity->Despawn();
        }
    }
    // Erasing waits until the loop is over, since it would invalidate the iteration.
    ReturnDespawned(false);
}

void EntityManager::CleanupAllEntities() {
    std::ranges::for_each(_entities, &EntityController::ForceDespawnNow);
    ReturnDespawned(true);
}

void EntityManager::ReturnDespawned(bool keepCachedPosition) {
    std::erase_if(_entities, [this, keepCachedPosition](const Ref<EntityController>& entity) {
        if (entity->SpawnState() != EntityController::SpawnStateType::Despawned) {
            return false;
        }
        _entitySpawnPool->Despawn(&entity->GetTransform());
        if (keepCachedPosition) {
            entity->GetTransform().SetPosition(OutOfBounds);
        } else {
            entity->SetWorldPosition(OutOfBounds);
        }
        return true;
    });
}

} // namespace VORN::Tarnox
