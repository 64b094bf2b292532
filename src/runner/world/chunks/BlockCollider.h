#pragma once

#include "runner/world/chunks/Block.h"

namespace VORN {
class BoxCollider;
}

namespace VORN::Tarnox {

/// The solid shape of a block, on a child object that the block makes.
class BlockCollider final : public Component {
public:
    static constexpr float KThinColliderHeight = 14;

    void Initialize(Tarnox::Block& owner);

    /// The world height of the box's top at its far end.
    float FrontalTopEdgeY() const;
    float DistanceToTopEdge(float worldY) const { return FrontalTopEdgeY() - worldY; }

    static Bounds ComputeBoxBounds(Vec3 origin, Vector3i cellSpan);
    /// The block's top cell.
    Bounds ComputeThinBoxBounds(Vec3 origin) const;

    Ref<Tarnox::Block> Block;

private:
    /// Tilts the object along the slope and gives the box that lies under it.
    Bounds LayOnSlope();

    Ref<BoxCollider> _boxCollider;
};

} // namespace VORN::Tarnox
