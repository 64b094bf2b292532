/*
 * Lists a placer's type and variant for reflection, but not its event.
 */
#include "runner/world/chunks/ChunkAssetPlacer.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChunkAssetPlacer, Component) {
    FIELDS(AssetType, VisualVariant);
}

} // namespace VORN::Tarnox
