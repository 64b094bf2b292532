#pragma once

#include "runner/world/spawning/Spawner.h"

namespace VORN::Tarnox {

/// Places one object.
class SingleSpawner : public Spawner {
public:
    void Spawn(Vec3 position, Transform* parent, Component* routineRunner) override;

    Ref<Transform> SpawnedTransform; ///< Of the last `Spawn`.
};

} // namespace VORN::Tarnox
