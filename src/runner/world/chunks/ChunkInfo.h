#pragma once

#include "runner/world/chunks/BoundarySlotStreak.h"
#include "runner/world/chunks/ChunkBoundarySlot.h"

namespace VORN::Tarnox {

struct ChunkInfo {
    Vector3i ExitAnchorOffset; ///< Where the next chunk begins, in cells.
    bool SpawnBoundaryAssets = true;
    std::vector<ChunkBoundarySlot> BoundarySlots;
    std::vector<BoundarySlotStreak> BoundaryStreaks;
};

} // namespace VORN::Tarnox
