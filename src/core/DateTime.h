#pragma once

#include "core/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace VORN {

/// Which wall clock a DateTime was read from. Conversions take Unspecified for the clock they convert from.
enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A wall-clock time from year 1 to year 9999, in ticks of 100 ns, with a kind.
///
/// Comparison and subtraction look at the ticks only, so convert first when the kinds differ. Arithmetic and zone
/// conversion stop at MinValue() and MaxValue(), and conversion leaves those two as they are: they mean "never".
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), _kind(kind) {}
    /// Throws when there is no such date or time of day.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::TicksPerDay, DateTimeKind::Utc); }

    /// Empty when there is no such date or time of day.
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour, int minute, int second,
                                             DateTimeKind kind);
    static DateTime FromUnixSeconds(int64_t seconds);           ///< Of kind Utc.
    static DateTime FromUnixMilliseconds(int64_t milliseconds); ///< Of kind Utc.

    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }
    /// Replaces the source of UtcNow(), which any thread may call; an empty function restores the system clock.
    static void SetClock(std::function<DateTime()> utcNow);

    /// Reads ISO 8601: "2024-01-02", optionally followed by "T03:04[:05[.5]]" and by "Z" or an offset.
    /// With "Z" or an offset the result is that instant, of kind Utc; without, it is Unspecified.
    static std::optional<DateTime> TryParse(std::string_view text);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    /// The same ticks under another kind.
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    int Month() const; ///< 1 to 12.
    int Day() const;   ///< 1 to 31.
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    int DayOfYear() const; ///< 1 to 366.
    int IsoWeek() const;   ///< 1 to 53; weeks start on Monday and belong to the year of their Thursday.
    constexpr VORN::DayOfWeek DayOfWeek() const {
        return static_cast<VORN::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
    }
    /// Midnight at the start of this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    constexpr DateTime AddTicks(int64_t ticks) const { return *this + TimeSpan(ticks); }
    constexpr DateTime AddMilliseconds(double ms) const { return *this + TimeSpan::FromMilliseconds(ms); }
    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    /// Of the instant, so a value that is not Utc is converted first.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    /// The instant in UTC, as "2024-01-02T03:04:05Z" or "2024-01-02T03:04:05.5Z".
    std::string ToIso8601() const;
    /// Prints by a pattern of yyyy yy MM M dd d HH H mm m ss s, f (a digit of the fraction) and F (the same, without
    /// trailing zeros). Anything else, and text in single quotes, is copied.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    constexpr DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(_ticks) + span).Ticks(), _kind); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace VORN
