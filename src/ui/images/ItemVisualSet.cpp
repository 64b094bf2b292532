/*
 * Registers the icon and menu model of `ItemVisualSet` as reflected fields.
 */
#include "ui/images/ItemVisualSet.h"

#include "core/Reflect.h"
#include "engine/render/Sprite.h"

namespace VORN::Tarnox {

VORN_REFLECT(ItemVisualSet) {
    FIELDS(Icon, MenuModel);
}

} // namespace VORN::Tarnox
