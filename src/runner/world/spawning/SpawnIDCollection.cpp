/*
 * Registers the collection with reflection; it adds no fields to its base.
 */
#include "runner/world/spawning/SpawnIDCollection.h"

namespace VORN::Tarnox {

VORN_REFLECT(SpawnIDCollection, AssetCollection<SpawnID>) {}

} // namespace VORN::Tarnox
