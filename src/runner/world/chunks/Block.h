#pragma once

#include "engine/scene/Component.h"
#include "foundation/math/Vector3i.h"
#include "runner/world/chunks/Mirroring.h"
#include "runner/world/themes/ThemedAssetType.h"

namespace VORN {
class BoxCollider;
}

namespace VORN::Tarnox {

class Chunk;

enum class BlockColliderType { Box, Ramp, ReverseRamp };

/// How a kind of block behaves.
class BlockConfig final : public DataAsset {
public:
    /// Factors on the forward speed and the lane-change speed of a runner standing on it.
    float SpeedModifier() const { return Factor(_speedModifier); }
    float LaneChangeSpeedModifier() const { return Factor(static_cast<float>(_changeLaneSpeedModifier)); }

    BlockColliderType ColliderType = BlockColliderType::Box;
    bool GenerateThinCollider = false; ///< Only the top cell is solid.
    bool IsClimbable = false;
    bool UseBlockModel = false;
    bool ShouldClearOnRevive = false;

private:
    VORN_REFLECTED;

    /// A negative value divides.
    static float Factor(float value) { return value >= 0 ? value : -1 / value; }

    float _speedModifier = 1;
    int _changeLaneSpeedModifier = 1;
};

class BlockAssetType final : public ThemedAssetType {
public:
    Vector3i Size;
    BlockColliderType ColliderType = BlockColliderType::Box;
    Ref<BlockConfig> Config;
};

/// A box or ramp of whole cells in a chunk. The city supplies its looks.
class Block final : public Component, public ICellMirrorable {
public:
    /// Gives it its collider. Its chunk calls this once.
    void Initialize(Ref<Chunk> parent);

    Vector3i CellSize() const { return _size; }
    Ref<BlockConfig> Config() const { return _config; }
    Ref<BlockAssetType> AssetType() const { return _assetType; }
    int VisualVariant() const { return _visualVariant; }
    BlockColliderType ColliderType() const { return _config ? _config->ColliderType : BlockColliderType::Box; }
    bool GenerateThinCollider() const { return _config && _config->GenerateThinCollider; }
    bool UseBlockModel() const { return _config && _config->UseBlockModel; }
    bool IsClimbable() const { return _config && _config->IsClimbable; }
    int MirrorCellWidth() const override { return _size.x; }

    Ref<Chunk> Parent;

private:
    VORN_REFLECTED;

    Vector3i _size;
    int _visualVariant = 0;
    Ref<BlockConfig> _config;
    Ref<BlockAssetType> _assetType;
};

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
