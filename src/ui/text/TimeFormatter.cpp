/*
 * Cuts a time span into days, hours, minutes and seconds and joins the counts above zero into
 * localized text. Both From overloads walk the same unit table, passing each remainder on to the
 * next unit, and FormatTimeSimple walks it again for the text. The Try functions cut both spans
 * first and format only if the counts differ.
 */
#include "ui/text/TimeFormatter.h"

#include "core/Reflect.h"
#include "records/AppManagers.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

namespace {

struct Unit {
    SimpleTimeFormat Flag;
    int64_t Ticks;
    int64_t SimpleTimeData::* Count;
    std::string_view Key;
};

// Largest unit first: the cutting loops divide the remainder left by the units before. The member
// pointer lets one loop fill or read each count.
constexpr Unit Units[] = {
    {SimpleTimeFormat::Days, TimeSpan::TicksPerDay, &SimpleTimeData::Days, TimeFormatter::DaysKey},
    {SimpleTimeFormat::Hours, TimeSpan::TicksPerHour, &SimpleTimeData::Hours, TimeFormatter::HoursKey},
    {SimpleTimeFormat::Minutes, TimeSpan::TicksPerMinute, &SimpleTimeData::Minutes, TimeFormatter::MinutesKey},
    {SimpleTimeFormat::Seconds, TimeSpan::TicksPerSecond, &SimpleTimeData::Seconds, TimeFormatter::SecondsKeys}};

std::optional<std::string> FormatIfChanged(const SimpleTimeData& previous, const SimpleTimeData& current) {
    return previous == current ? std::nullopt : std::optional(TimeFormatter::FormatTimeSimple(current));
}

} // namespace

SimpleTimeData SimpleTimeData::From(TimeSpan span, int showNumbers) {
    SimpleTimeData data;
    int64_t rest = span.Ticks();
    for (const Unit& unit : Units) {
        if (showNumbers < 1)
            break;
        data.*unit.Count = rest / unit.Ticks;
        // Only a nonzero count uses up a place: with two places, 1 day 0 hours 5 minutes keeps the
        // day and the minutes.
        showNumbers -= rest >= unit.Ticks ? 1 : 0;
        rest %= unit.Ticks;
    }
    return data;
}

SimpleTimeData SimpleTimeData::From(TimeSpan span, SimpleTimeFormat format) {
    SimpleTimeData data;
    int64_t rest = span.Ticks();
    for (const Unit& unit : Units) {
        // The remainder stays whole for a skipped unit, so 1 day 2 hours as hours and minutes
        // gives 26 hours.
        if ((static_cast<int>(format) & static_cast<int>(unit.Flag)) == 0)
            continue;
        data.*unit.Count = rest / unit.Ticks;
        rest %= unit.Ticks;
    }
    return data;
}

std::string TimeFormatter::FormatTimeSimple(const SimpleTimeData& data) {
    constexpr int MostMinutesWithSeconds = 5;
    std::string text;
    for (const Unit& unit : Units) {
        const bool isSeconds = unit.Flag == SimpleTimeFormat::Seconds;
        // 5 minutes 59 seconds shows both, 6 minutes 10 seconds only the minutes. Negative counts,
        // from a span below zero, are dropped like zeros.
        if (data.*unit.Count <= 0 || (isSeconds && data.Minutes > MostMinutesWithSeconds))
            continue;
        text += AppManagers::Localization().FormatString(unit.Key, data.*unit.Count);
        text += isSeconds ? "" : " ";
    }
    return text;
}

std::optional<std::string> TimeFormatter::TryFormatTimeShowNumbers(TimeSpan previous, TimeSpan current,
                                                                   int showNumbers) {
    return FormatIfChanged(SimpleTimeData::From(previous, showNumbers), SimpleTimeData::From(current, showNumbers));
}

std::optional<std::string> TimeFormatter::TryFormatTimeSimple(TimeSpan previous, TimeSpan current,
                                                              SimpleTimeFormat format) {
    return FormatIfChanged(SimpleTimeData::From(previous, format), SimpleTimeData::From(current, format));
}

VORN_FLAGS(SimpleTimeFormat, None, Days, Hours, Minutes, Seconds, DaysHours, HoursMinutes, DaysHoursMinutes);

} // namespace VORN::Tarnox
