/*
 * Registers both stored date-times of a custom clock for reflection.
 */
#include "records/time/CustomDateTimeClockData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(CustomDateTimeClockData) {
    FIELDS(_startingDateTime, _actualStartingDateTime);
}

} // namespace VORN::Tarnox
