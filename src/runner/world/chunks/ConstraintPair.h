#pragma once

#include "runner/world/chunks/BoundarySlotAssetType.h"
#include "runner/world/chunks/ChunkBoundarySlot.h"

namespace VORN::Tarnox {

class BoundarySlotAssetType;

/// The scenery that a stretch of route must have. A null side is free.
struct ConstraintPair {
    Ref<BoundarySlotAssetType> Left;
    Ref<BoundarySlotAssetType> Right;

    Ref<BoundarySlotAssetType> GetConstraint(ChunkBoundarySlot::SideType side) const {
        return side == ChunkBoundarySlot::SideType::Right ? Right : Left;
    }
    std::string ToString() const;
};

} // namespace VORN::Tarnox
