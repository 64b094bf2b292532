#pragma once

#include "foundation/math/Vector3i.h"
#include "runner/world/themes/ThemedAssetType.h"

namespace VORN::Tarnox {

class BoundarySlotAssetType;

/// Four cells of depth along one side of a chunk, where scenery stands.
struct ChunkBoundarySlot {
    enum class SideType { Left, Right };

    SideType Side = SideType::Left;
    Vector3i Offset;                       ///< Cells from the chunk's origin.
    Ref<BoundarySlotAssetType> Constraint; ///< Null leaves the choice to the section and the city.

    bool operator==(const ChunkBoundarySlot&) const = default;
};

/// Slots in a row that are filled together.
struct BoundarySlotStreak {
    ChunkBoundarySlot::SideType Side = ChunkBoundarySlot::SideType::Left;
    Vector3i StartOffset;
    Ref<BoundarySlotAssetType> Constraint;
    int Length = 0; ///< In slots.

    bool operator==(const BoundarySlotStreak&) const = default;
};

/// Groups slots, given in ascending z, into streaks; those of the left side come first.
std::vector<BoundarySlotStreak> ComputeBoundaryStreaks(std::span<const ChunkBoundarySlot> slots);

/// A kind of scenery for one side of the track.
class BoundarySlotAssetType final : public ThemedAssetType {
public:
    int CellDepth = 8; ///< A multiple of 4.
    ChunkBoundarySlot::SideType Side = ChunkBoundarySlot::SideType::Left;
};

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
