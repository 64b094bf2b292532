#pragma once

#include "runner/world/entities/EntityController.h"

namespace VORN {
class SpawnPool;
}

namespace VORN::Tarnox {

/// Returns entity controllers to their pool once the runner has passed them.
class EntityManager {
public:
    static constexpr float EntityCleanupDistance = 50;
    static constexpr Vec3 OutOfBounds{0, -1000, 0};

    explicit EntityManager(Ref<SpawnPool> entitySpawnPool) : _entitySpawnPool(entitySpawnPool) {}

    void CleanupEntities(float observerPositionZ);
    void CleanupAllEntities();

private:
    friend class EntityController;

    /// `keepCachedPosition`: park only the object, so that the controller still tells where it last was.
    void ReturnDespawned(bool keepCachedPosition);

    std::vector<Ref<EntityController>> _entities;
    Ref<SpawnPool> _entitySpawnPool;
};

} // namespace VORN::Tarnox
