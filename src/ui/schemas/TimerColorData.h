/*
 * Holds the colours of one timer; a colour whose alpha is 0 makes `TimerColorReceiver` deactivate
 * the graphic it is meant for.
 */
#pragma once

#include "core/Math.h"
#include "ui/schemas/ColorData.h"

namespace VORN::Tarnox {

struct TimerColorData : ColorData {
    Color Background = Colors::Clear;
    Color TimeColor = Colors::Clear;
    Color EndsInTimeColor = Colors::Clear;
    Color ClockColor = Colors::Clear;
};

} // namespace VORN::Tarnox
