/*
 * Lists the fields through which data can fill a mapping: the power type and both pause groups.
 */
#include "runner/powers/boards/CustomHoverboardPowerConfigMapping.h"

#include "core/Reflect.h"
#include "meta/crew/AvailableBoard.h"
#include "runner/powers/PowerConfig.h"

namespace VORN::Tarnox {

VORN_REFLECT(CustomHoverboardPowerConfigMapping) {
    FIELDS(PowerType, PauseGroupName, PausedByGroupName);
}

} // namespace VORN::Tarnox
