/*
 * Lists the two badge colours for reflection, on top of ColorData.
 */
#include "ui/schemas/DiscountBadgeColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(DiscountBadgeColorData, ColorData) {
    FIELDS(Background, DiscountText);
}

} // namespace VORN::Tarnox
