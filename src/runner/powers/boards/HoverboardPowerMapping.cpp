/*
 * Registers the mapping's fields with reflection, so that reflected data can fill them.
 */
#include "runner/powers/boards/HoverboardPowerMapping.h"

#include "core/Reflect.h"
#include "meta/crew/AvailableBoard.h"
#include "runner/powers/PowerEffect.h"

namespace VORN::Tarnox {

VORN_REFLECT(HoverboardPowerMapping) {
    FIELDS(PowerType, PowerEffect);
}

} // namespace VORN::Tarnox
