/*
 * Exposes a mapping's identifier and template to reflection.
 */
#include "meta/base/tooltips/TooltipMapping.h"

#include "records/menus/UISeenModel.h"

namespace VORN::Tarnox {

VORN_REFLECT(TooltipMapping) {
    FIELDS(ID, Tooltip);
}

} // namespace VORN::Tarnox
