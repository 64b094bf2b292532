#pragma once

#include "core/TimeSpan.h"

#include <optional>
#include <string>

namespace VORN::Tarnox {

enum class SimpleTimeFormat {
    None = 0,
    Days = 1,
    Hours = 2,
    Minutes = 4,
    Seconds = 8,
    DaysHours = 3,
    HoursMinutes = 6,
    DaysHoursMinutes = 7
};

/// A span of time cut into the units that are to be shown.
struct SimpleTimeData {
    /// Keeps at most `showNumbers` of the leading units that are not zero.
    static SimpleTimeData From(TimeSpan span, int showNumbers);
    /// A unit that the format lacks leaves its time to the next smaller one.
    static SimpleTimeData From(TimeSpan span, SimpleTimeFormat format);

    bool operator==(const SimpleTimeData&) const = default;

    int64_t Days = 0;
    int64_t Hours = 0;
    int64_t Minutes = 0;
    int64_t Seconds = 0;
};

/// "Time left" in the current language, such as "2d 3h " or "3m 20s"; empty when none is left.
namespace TimeFormatter {

// Each unit's text: a format whose {0} is the count.
inline constexpr std::string_view DaysKey = "ui.timer.days";
inline constexpr std::string_view HoursKey = "ui.timer.hours";
inline constexpr std::string_view MinutesKey = "ui.timer.minutes";
inline constexpr std::string_view SecondsKeys = "ui.timer.seconds";

/// Seconds are left out above five minutes.
std::string FormatTimeSimple(const SimpleTimeData& data);
inline std::string FormatTimeSimple(TimeSpan span, SimpleTimeFormat format) {
    return FormatTimeSimple(SimpleTimeData::From(span, format));
}
inline std::string FormatTimeShowNumbers(TimeSpan span, int showNumbers) {
    return FormatTimeSimple(SimpleTimeData::From(span, showNumbers));
}

// The text of `current`, or nothing when `previous` cuts into the same counts.
std::optional<std::string> TryFormatTimeShowNumbers(TimeSpan previous, TimeSpan current, int showNumbers);
std::optional<std::string> TryFormatTimeSimple(TimeSpan previous, TimeSpan current, SimpleTimeFormat format);

} // namespace TimeFormatter

} // namespace VORN::Tarnox
