#pragma once

#include "runner/world/chunks/BoundarySlotStreak.h"
#include "runner/world/chunks/ChunkBoundarySlot.h"
#include "runner/world/themes/ThemedAssetType.h"

namespace VORN::Tarnox {

class BoundarySlotAssetType;

/// Groups slots, given in ascending z, into streaks; those of the left side come first.
std::vector<BoundarySlotStreak> ComputeBoundaryStreaks(std::span<const ChunkBoundarySlot> slots);

/// A kind of scenery for one side of the track.
class BoundarySlotAssetType final : public ThemedAssetType {
public:
    int CellDepth = 8; ///< A multiple of 4.
    ChunkBoundarySlot::SideType Side = ChunkBoundarySlot::SideType::Left;
};

} // namespace VORN::Tarnox
