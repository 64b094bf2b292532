/*
 * Formats a span from its absolute value, so that the sign appears once, in front: -15,000,000
 * ticks give -00:00:01.5000000.
 */
#include "core/TimeSpan.h"

#include <ctime>
#include <fmt/format.h>

namespace VORN {

std::string TimeSpan::ToString() const {
    const TimeSpan length = Duration();
    const int64_t fraction = length.Ticks() % TicksPerSecond;
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", _ticks < 0 ? "-" : "",
                       length.Days() != 0 ? fmt::format("{}.", length.Days()) : "", length.Hours(), length.Minutes(),
                       length.Seconds(), fraction != 0 ? fmt::format(".{:07}", fraction) : "");
}

} // namespace VORN
