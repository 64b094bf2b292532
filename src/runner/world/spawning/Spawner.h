#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Knows how to put one kind of thing on the track. The things are pooled, and become children of the given parent.
class Spawner : public DataAsset {
public:
    /// `position` is in the world. A spawner that takes several frames runs on `routineRunner`.
    virtual void Spawn(Vec3 position, Transform* parent, Component* routineRunner) = 0;

protected:
    Ref<Transform> SpawnItem(Vec3 position, Quat rotation, Transform* parent) const;
    /// Tells the item's pickup, if it has one, where and how it was spawned.
    static void TellPickup(const Transform& item, bool isInAir, float spawnZ);

    Ref<SceneObject> _template;

private:
    VORN_REFLECTED;

    std::string _poolName; ///< Empty for the default pool. It is made when there is none.
};

} // namespace VORN::Tarnox
