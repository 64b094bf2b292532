/*
 * Reflects the id and the item's set of visuals together.
 */
#include "ui/images/IDReferencedItemVisuals.h"

#include "core/Reflect.h"
#include "engine/render/Sprite.h"

namespace VORN::Tarnox {

VORN_REFLECT(IDReferencedItemVisuals, DataAsset) {
    FIELDS(ID, ItemVisualSet);
}

} // namespace VORN::Tarnox
