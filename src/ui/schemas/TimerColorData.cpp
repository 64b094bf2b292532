/*
 * Registers the timer's four colours as reflected fields, on top of `ColorData`.
 */
#include "ui/schemas/TimerColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TimerColorData, ColorData) {
    FIELDS(Background, TimeColor, EndsInTimeColor, ClockColor);
}

} // namespace VORN::Tarnox
