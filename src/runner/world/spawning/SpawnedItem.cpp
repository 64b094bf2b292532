/*
 * Registers the component with reflection; it has no fields to list.
 */
#include "runner/world/spawning/SpawnedItem.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(SpawnedItem, Component) {}

} // namespace VORN::Tarnox
