/*
 * Describes a kind of block as an asset type: its size, collider shape and config.
 */
#pragma once

#include "foundation/math/Vector3i.h"
#include "runner/world/chunks/BlockConfig.h"
#include "runner/world/themes/ThemedAssetType.h"

namespace VORN::Tarnox {

class BlockAssetType final : public ThemedAssetType {
public:
    Vector3i Size;
    // Separate from the config's field of the same name, which is the one that
    // Block::ColliderType() reads.
    BlockColliderType ColliderType = BlockColliderType::Box;
    Ref<BlockConfig> Config;
};

} // namespace VORN::Tarnox
