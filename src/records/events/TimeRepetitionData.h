#pragma once

#include "core/DateTime.h"

namespace VORN::Tarnox {

enum class TimeRepetitionFrequency { None, Daily, Weekly, Monthly, Yearly };

enum class WeekDayInMonth { None = -1, First, Second, Third, Fourth, Last };

struct TimeRepetitionData {
    /// The two limits, with their "no limit" spellings made plain.
    DateTime LastInstant() const { return RepeatUntil == DateTime::MinValue() ? DateTime::MaxValue() : RepeatUntil; }
    int LastOccurrence() const { return (MaxOccurrences < 1 ? INT32_MAX : MaxOccurrences) - 1; }

    /// No occurrence starts after it; absent or the earliest date for no end.
    DateTime RepeatUntil = DateTime::MaxValue();
    /// Required, by name; None makes it happen once, an unknown name too.
    TimeRepetitionFrequency Frequency = TimeRepetitionFrequency::None;
    /// By name: of a monthly slot with WeekDayInMonth; the occurrence day of weekly slots follows the start.
    DayOfWeek WeekDay = DayOfWeek::Sunday;
    /// For a monthly slot, 1 to 31; a day the month lacks skips that month. 0 lets the weekday decide.
    int DayInMonth = 0;
    /// By name: which such weekday of the month; None with DayInMonth 0 never happens.
    Tarnox::WeekDayInMonth WeekDayInMonth = WeekDayInMonth::First;
    /// 2 or more, the first one included; 0 or less for no limit. After the last, none follows.
    int MaxOccurrences = INT32_MAX;
};

} // namespace VORN::Tarnox
