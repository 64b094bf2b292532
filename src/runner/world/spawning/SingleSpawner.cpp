/*
 * Spawns one object at the given position and remembers it.
 */
#include "runner/world/spawning/SingleSpawner.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"

namespace VORN::Tarnox {

void SingleSpawner::Spawn(Vec3 position, Transform* parent, Component*) {
    if (!_template) {
        // Nothing is placed, and `SpawnedTransform` still refers to the object of an earlier call.
        return EngineLog::Warning(fmt::format("The spawner {} has no template", Name()));
    }
    SpawnedTransform = SpawnItem(position, {}, parent);
    TellPickup(*SpawnedTransform, false, position.z);
}

VORN_REFLECT(SingleSpawner, Spawner) {}

} // namespace VORN::Tarnox
