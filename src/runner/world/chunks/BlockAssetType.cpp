/*
 * Registers the size, collider type and config of a block's asset type for reflection.
 */
#include "runner/world/chunks/BlockAssetType.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(BlockAssetType, ThemedAssetType) {
    FIELDS(Size, ColliderType, Config);
}

} // namespace VORN::Tarnox
