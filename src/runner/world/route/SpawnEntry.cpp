/*
 * Registers the fields of a weighted section entry by name for reflection.
 */
#include "runner/world/route/SpawnEntry.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"

namespace VORN::Tarnox {

VORN_REFLECT(SpawnEntry) {
    FIELDS(Section, Weight, MinimumZ, MaximumZ, RequestedZ);
}

} // namespace VORN::Tarnox
