/*
 * Lists the four spawn timing fields for reflection; it has no other logic.
 */
#include "runner/world/chunks/BoundaryAssetConfig.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoundaryAssetConfig, Component) {
    FIELDS(FirstSpawn, FirstSpawnJitter, SpawnCooldown, SpawnCooldownJitter);
}

} // namespace VORN::Tarnox
