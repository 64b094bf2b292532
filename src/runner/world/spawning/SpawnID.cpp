/*
 * Registers the spawner reference with reflection as the asset's one field.
 */
#include "runner/world/spawning/SpawnID.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(SpawnID, DataAsset) {
    FIELD(_spawner);
}

} // namespace VORN::Tarnox
