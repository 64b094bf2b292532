/*
 * Lists for reflection a chunk's exit, slots and streaks, and whether it gets scenery.
 */
#include "runner/world/chunks/ChunkInfo.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChunkInfo) {
    FIELDS(ExitAnchorOffset, SpawnBoundaryAssets, BoundarySlots, BoundaryStreaks);
}

} // namespace VORN::Tarnox
