/*
 * Writes and reads RFC 3339 timestamps and does calendar arithmetic on DateTime values. Parsing
 * builds a time from the first six numbers and gathers leap second, fraction and offset in one
 * span, added at the end. Bad text gives FallbackDateTime rather than an exception.
 */
#include "foundation/utilities/DateTimeUtils.h"

#include "core/Exception.h"
#include "core/Format.h"
#include "core/Text.h"

#include <cmath>

namespace VORN {

std::string DateTimeUtils::ToStringRFC3339(DateTime time) {
    const DateTime utc = time.ToUniversalTime();
    return Format("{0}:{1:D2}:{2:D2}T{3:D2}:{4:D2}:{5:D2}.{6:D9}Z", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                  utc.Minute(), utc.Second(), utc.Ticks() % TicksPerSecond * NanosecondsPerTicks);
}

DateTime DateTimeUtils::TryParseRFC3339(std::string_view timestamp) {
    constexpr size_t FractionPiece = 6;
    const std::string text = ToUpper(timestamp);
    const bool hasFraction = Contains(text, ".");
    const bool hasOffset = !Contains(text, "Z");
    const size_t offsetPiece = FractionPiece + (hasFraction ? 1 : 0);

    const auto pieces = SplitAny(text, RFC3339SplitSymbols, SplitOptions::RemoveEmpty);
    std::vector<int> numbers(offsetPiece + (hasOffset ? 2 : 0));
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto number = i < pieces.size() ? TryParseInt(pieces[i]) : std::nullopt;
        if (!number) {
            return FallbackDateTime;
        }
        numbers[i] = *number;
    }

    // A leap second is built as second 59 and added back through `rest`, so 23:59:60 becomes
    // midnight of the next day.
    const int leapSecond = numbers[5] == 60 ? 1 : 0;
    auto time = DateTime::TryCreate(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5] - leapSecond,
                                    DateTimeKind::Utc);
    if (!time) {
        return FallbackDateTime;
    }
    TimeSpan rest(0, 0, leapSecond);
    if (hasFraction) {
        // The number of digits sets the unit: ".25" is 25 hundredths of a second, ".025" is 25
        // thousandths.
        const double ticksPerUnit = TicksPerSecond / std::pow(10.0, pieces[FractionPiece].size());
        rest += TimeSpan(std::llrint(ticksPerUnit * numbers[FractionPiece]));
    }
    if (hasOffset) {
        const TimeSpan offset =
            TimeSpan::FromHours(numbers[offsetPiece]) + TimeSpan::FromMinutes(numbers[offsetPiece + 1]);
        // An offset ahead of UTC is taken off: 09:05+02:00 is 07:05 UTC. Only "+" can be searched
        // for, because "-" may also stand in the date.
        rest += Contains(text, "+") ? -offset : offset;
    }
    const DateTime result = *time + rest;
    // Taking the start away again must give `rest` back; a sum altered to fit the calendar's
    // limits does not.
    const bool leftTheCalendar = result - *time != rest;
    return leftTheCalendar ? FallbackDateTime : result;
}

namespace DateTimeExtensions {

DateTime ToLocalDate(DateTime dateTime, DateTime date) {
    const DateTime source = dateTime.Kind() == DateTimeKind::Local ? dateTime : dateTime.ToUniversalTime();
    return date.Date().WithKind(DateTimeKind::Local) + source.TimeOfDay();
}

DateTime ToLocalToday(DateTime dateTime) {
    return ToLocalDate(dateTime, DateTime::Today());
}

DateTime GetNextWeekday(DateTime dateTime, DayOfWeek day) {
    // Adding 7 keeps the difference from going negative: from Friday to Monday it is (7 - 4) % 7 =
    // 3 days.
    return dateTime.AddDays((static_cast<int>(day) + 7 - static_cast<int>(dateTime.DayOfWeek())) % 7);
}

DateTime RoundUp(DateTime dateTime, TimeSpan timeSpan) {
    if (timeSpan <= TimeSpan::Zero()) {
        throw ArgumentException("A time can only be rounded to a positive span.");
    }
    const int64_t excess = dateTime.Ticks() % timeSpan.Ticks();
    // 10:07 rounded to 15 minutes has an excess of 7 minutes, so 8 are added.
    return excess == 0 ? dateTime : dateTime.AddTicks(timeSpan.Ticks() - excess);
}

int GetYears(TimeSpan timeSpan) {
    // Counting starts in year 1, so 365 days reach year 2 and give 1, while 364 give 0.
    return (DateTime::MinValue() + timeSpan).Year() - 1;
}

} // namespace DateTimeExtensions
} // namespace VORN
