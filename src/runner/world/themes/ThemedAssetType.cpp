/*
 * Gives a themed asset type's bounds in the world.
 */
#include "runner/world/themes/ThemedAssetType.h"

#include "core/Reflect.h"
#include "engine/scene/Transform.h"

namespace VORN::Tarnox {

Bounds ThemedAssetType::GetDefaultWorldBounds(const ThemedAssetType* assetOrNull, const Transform& parent) {
    Bounds bounds = assetOrNull ? assetOrNull->GetBounds() : Bounds{};
    // Only the position counts: centre (0, 1, 0) under a parent at (5, 0, 0) becomes (5, 1, 0).
    bounds.Center += parent.Position();
    return bounds;
}

VORN_REFLECT(ThemedAssetType, NamedAsset) {
    FIELDS(_bounds, _preloadAmount);
}

} // namespace VORN::Tarnox
