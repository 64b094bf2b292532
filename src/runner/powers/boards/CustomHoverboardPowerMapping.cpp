/*
 * Lists the id and the effect as the fields that data can fill.
 */
#include "runner/powers/boards/CustomHoverboardPowerMapping.h"

#include "core/Reflect.h"
#include "runner/powers/PowerEffect.h"

namespace VORN::Tarnox {

VORN_REFLECT(CustomHoverboardPowerMapping) {
    FIELDS(Id, PowerEffect);
}

} // namespace VORN::Tarnox
