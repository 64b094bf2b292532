#pragma once

#include "core/DateTime.h"
#include "core/TimeSpan.h"

namespace VORN {

/// The timestamps of the JSON date-time serializer.
class DateTimeUtils {
public:
    enum class Months { Jan = 1, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec };

    static constexpr std::string_view RFC3339SplitSymbols = "-T:.Z+";
    static constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr int NanosecondsPerTicks = 100;
    static constexpr DateTime FallbackDateTime = DateTime::UnixEpoch();

    /// In UTC, as "2021:03:07T09:05:01.250000000Z". Stored files have those colons in the date.
    static std::string ToStringRFC3339(DateTime time);
    /// Takes colons or hyphens in the date, and needs "Z" or an offset. Gives UTC, or FallbackDateTime for bad text.
    static DateTime TryParseRFC3339(std::string_view timestamp);
};

/// Conversions for schedules, calendars and offers, whose times in game data are UTC wall-clock values.
namespace DateTimeExtensions {

inline DateTime ToGameDataLocal(DateTime dateTime) {
    return dateTime.ToUniversalTime();
}

/// The time of day of `dateTime` (in UTC, unless it is local) on the day of `date`, as a local time.
DateTime ToLocalDate(DateTime dateTime, DateTime date);
/// The same, on the device's date of today.
DateTime ToLocalToday(DateTime dateTime);
/// `dateTime` itself when it falls on `day`.
DateTime GetNextWeekday(DateTime dateTime, DayOfWeek day);

inline int GetIso8601WeekOfYear(DateTime dateTime) {
    return dateTime.IsoWeek();
}

/// Up to a multiple of `timeSpan`, which must be positive.
DateTime RoundUp(DateTime dateTime, TimeSpan timeSpan);
/// The whole years in a span that starts in year 1.
int GetYears(TimeSpan timeSpan);

} // namespace DateTimeExtensions
} // namespace VORN
