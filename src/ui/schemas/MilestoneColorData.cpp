/*
 * Lists the milestone's three background colours for reflection.
 */
#include "ui/schemas/MilestoneColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(MilestoneColorData, ColorData) {
    FIELDS(BgColor, BgGradientTop, BgGradientBottom);
}

} // namespace VORN::Tarnox
