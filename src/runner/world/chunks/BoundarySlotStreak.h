#pragma once

#include "core/Ref.h"
#include "foundation/math/Vector3i.h"
#include "runner/world/chunks/ChunkBoundarySlot.h"

namespace VORN::Tarnox {

class BoundarySlotAssetType;

/// Slots in a row that are filled together.
struct BoundarySlotStreak {
    ChunkBoundarySlot::SideType Side = ChunkBoundarySlot::SideType::Left;
    Vector3i StartOffset;
    Ref<BoundarySlotAssetType> Constraint;
    int Length = 0; ///< In slots.

    bool operator==(const BoundarySlotStreak&) const = default;
};

} // namespace VORN::Tarnox
