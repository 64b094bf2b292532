#pragma once

#include "runner/world/chunks/BlockAssetType.h"
#include "runner/world/chunks/BlockConfig.h"
#include "runner/world/chunks/ICellMirrorable.h"

namespace VORN::Tarnox {

class Chunk;

/// A box or ramp of whole cells in a chunk. The city supplies its looks.
class Block final : public Component, public ICellMirrorable {
public:
    /// Gives it its collider, unless it has one. Its chunk calls this when it is first placed.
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

} // namespace VORN::Tarnox
