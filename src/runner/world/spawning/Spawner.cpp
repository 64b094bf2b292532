/*
 * Gives concrete spawners their shared steps: SpawnItem takes an instance of the template from the
 * chosen pool, and TellPickup passes the placement on to the item's SpawnedItem component, or does
 * nothing if it has none.
 */
#include "runner/world/spawning/Spawner.h"

#include "core/Reflect.h"
#include "foundation/pooling/PoolManager.h"
#include "foundation/pooling/SpawnPool.h"
#include "runner/world/spawning/SpawnedItem.h"

namespace VORN::Tarnox {

void Spawner::TellPickup(const Transform& item, bool isInAir, float spawnZ) {
    if (const auto spawned = item.Owner().GetComponent<SpawnedItem>()) {
        spawned->OnSpawned(isInAir, spawnZ);
    }
}

Ref<Transform> Spawner::SpawnItem(Vec3 position, Quat rotation, Transform* parent) const {
    Ref<SpawnPool> pool =
        _poolName.empty() ? PoolManager::GetDefaultSpawnPool() : PoolManager::Pools.TryGetValue(_poolName);
    // A named pool that isn't found is made here, so that the spawn below has one to draw from.
    if (!pool) {
        pool = PoolManager::Pools.Create(_poolName);
    }
    return pool->Spawn(_template, position, rotation, parent);
}

VORN_REFLECT(Spawner, DataAsset) {
    FIELDS(_template, _poolName);
}

} // namespace VORN::Tarnox
