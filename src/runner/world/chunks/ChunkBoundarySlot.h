#pragma once

#include "core/Ref.h"
#include "foundation/math/Vector3i.h"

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

} // namespace VORN::Tarnox
