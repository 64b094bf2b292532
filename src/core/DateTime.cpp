/*
 * Converts a count of ticks to and from calendar fields, Unix times, local time and text, with the
 * calendar rules left to `std::chrono`. Dates pass through whole days relative to the Unix epoch,
 * and the time of day is what remains of the ticks. Creation from fields and parsing both go
 * through `TryCreate`, which checks the ranges. Unix and ISO 8601 output first convert to UTC, so
 * the kind of a value affects them. The replaceable clock is shared by all threads under its own
 * mutex.
 */
#include "core/DateTime.h"

#include "core/Exception.h"
#include "core/Reflect.h"
#include "core/Text.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <mutex>

namespace VORN {

namespace {

namespace chrono = std::chrono;

// Days from tick zero to the Unix epoch, the shift between this class's day count and that of
// `std::chrono`.
constexpr int64_t EpochDay = DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerDay;
constexpr int LastYear = 9999;
constexpr size_t FractionDigits = 7;

std::mutex clockMutex;
std::function<DateTime()> replacedClock;

// The division drops the time of day. Any instant on the day after the epoch gives `EpochDay` + 1,
// less `EpochDay` is 1, which is 2 January 1970.
chrono::year_month_day CivilDate(const DateTime& time) {
    return chrono::sys_days(chrono::days(time.Ticks() / TimeSpan::TicksPerDay - EpochDay));
}

// Divides each count before subtracting, so that instants before the epoch round down as well:
// half a second before it gives -1 second, where dividing the difference would give 0.
int64_t WholeUnitsSinceEpoch(const DateTime& time, int64_t ticksPerUnit) {
    return time.Ticks() / ticksPerUnit - DateTime::UnixEpoch().Ticks() / ticksPerUnit;
}

DateTime FromUnitsSinceEpoch(int64_t units, int64_t ticksPerUnit) {
    const int64_t limit = DateTime::MaxValue().Ticks() / ticksPerUnit;
    // Clamped before the multiplication, which a huge count would otherwise overflow.
    return DateTime::UnixEpoch().AddTicks(std::clamp(units, -limit, limit) * ticksPerUnit);
}

/// How far local time is ahead of UTC at an instant.
TimeSpan ZoneOffsetAt(const DateTime& utc) {
    const std::time_t seconds = WholeUnitsSinceEpoch(utc, TimeSpan::TicksPerSecond);
    std::tm local{};
    // Two hours ahead of UTC is a `tm_gmtoff` of 7200 seconds. An instant that `localtime_r`
    // cannot convert gets no offset.
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}

// The two extremes change only their kind in a zone conversion; shifted by an offset they would no
// longer equal `MinValue` or `MaxValue`.
bool IsNever(const DateTime& time) {
    return time == DateTime::MinValue() || time == DateTime::MaxValue();
}

/// Takes the fields of an ISO 8601 text off its front.
class IsoScanner {
public:
    // Keeps only a view, so the text must outlive the scanner.
    explicit IsoScanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }

    bool Skip(std::string_view anyOf) {
        if (AtEnd() || anyOf.find(_rest.front()) == std::string_view::npos) {
            return false;
        }
        _rest.remove_prefix(1);
        return true;
    }

    // Takes exactly that many digits: "7:" fails for two. A failure may leave digits consumed, so
    // the caller has to give up rather than try another form.
    bool Number(int digits, int& value) {
        for (value = 0; digits > 0; --digits) {
            if (!AtDigit()) {
                return false;
            }
            value = value * 10 + TakeDigit();
        }
        return true;
    }

    bool Fraction(TimeSpan& fraction) {
        const bool any = AtDigit();
        // The first digit counts tenths of a second and each further one a tenth of the last, so
        // "25" adds two tenths and five hundredths. Once `unit` has shrunk to zero, further digits
        // are consumed without effect.
        for (int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10) {
            fraction += TimeSpan(TakeDigit() * unit);
        }
        return any;
    }

    /// "Z", "+hh", "+hhmm" or "+hh:mm".
    bool Zone(TimeSpan& offset) {
        if (Skip("Zz")) {
            return true;
        }
        const bool behind = Skip("-");
        int hours = 0;
        int minutes = 0;
        if (!(behind || Skip("+")) || !Number(2, hours)) {
            return false;
        }
        // Minutes may be missing only where the text ends: "+02" passes, but "+02:" fails.
        if ((Skip(":") || !AtEnd()) && !Number(2, minutes)) {
            return false;
        }
        offset = behind ? -TimeSpan(hours, minutes, 0) : TimeSpan(hours, minutes, 0);
        return hours < 24 && minutes < 60;
    }

private:
    bool AtDigit() const { return !AtEnd() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
};

// One or two letters drop the century, so "yy" gives 24 for 2024. A letter without a field gives
// nothing, and `ToString` then copies it as it stands.
std::optional<int> PatternField(const DateTime& time, char letter, size_t count) {
    switch (letter) {
    case 'y': return count <= 2 ? time.Year() % 100 : time.Year();
    case 'M': return time.Month();
    case 'd': return time.Day();
    case 'H': return time.Hour();
    case 'm': return time.Minute();
    case 's': return time.Second();
    default: return std::nullopt;
    }
}

// Half a second is "5000000"; a count of 3 cuts it to "500", and trimming leaves "5". If no digit
// remains, the dot already written goes too. Counts above seven still give seven digits.
void AppendFraction(std::string& text, const DateTime& time, size_t count, bool trimZeros) {
    std::string digits = fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond);
    digits.resize(std::min(count, FractionDigits));
    if (trimZeros) {
        digits = TrimEnd(digits, "0");
    }
    if (digits.empty() && text.ends_with('.')) {
        text.pop_back();
    }
    text += digits;
}
} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const auto created = TryCreate(year, month, day, hour, minute, second, kind);
    if (!created) {
        throw ArgumentException(
            fmt::format("There is no {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second));
    }
    *this = *created;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The order matters: `DaysInMonth` is reached only with a valid year and month. A second of 60
    // is refused.
    if (!within(year, 1, LastYear) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    const int64_t days = date.time_since_epoch().count() + EpochDay;
    return DateTime(days * TimeSpan::TicksPerDay, kind) + TimeSpan(hour, minute, second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return FromUnitsSinceEpoch(seconds, TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return FromUnitsSinceEpoch(milliseconds, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::UtcNow() {
    // The lock lasts through the call, so a replaced clock must not itself call `UtcNow` or
    // `SetClock`. Its result is marked as UTC without being shifted.
    if (const std::scoped_lock lock(clockMutex); replacedClock) {
        return replacedClock().WithKind(DateTimeKind::Utc);
    }
    using Tick = chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return UnixEpoch().AddTicks(chrono::duration_cast<Tick>(chrono::system_clock::now().time_since_epoch()).count());
}

// An empty function brings the system clock back.
void DateTime::SetClock(std::function<DateTime()> utcNow) {
    const std::scoped_lock lock(clockMutex);
    replacedClock = std::move(utcNow);
}

// Only the date is required; the time, its seconds, the fraction and the zone may each be left
// out. Anything after the last field read must be a complete zone.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    IsoScanner in(trimmed);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TimeSpan fraction;
    if (!(in.Number(4, year) && in.Skip("-") && in.Number(2, month) && in.Skip("-") && in.Number(2, day))) {
        return std::nullopt;
    }
    if (in.Skip("Tt ")) {
        if (!(in.Number(2, hour) && in.Skip(":") && in.Number(2, minute))) {
            return std::nullopt;
        }
        if (in.Skip(":") && (!in.Number(2, second) || (in.Skip(".,") && !in.Fraction(fraction)))) {
            return std::nullopt;
        }
    }
    const bool hasZone = !in.AtEnd();
    TimeSpan offset;
    if (hasZone && !(in.Zone(offset) && in.AtEnd())) {
        return std::nullopt;
    }
    const auto time =
        TryCreate(year, month, day, hour, minute, second, hasZone ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    // The offset says how far the text is ahead of UTC, hence the subtraction:
    // "2024-05-01T12:00:00.5+02:00" becomes 10:00:00.5 UTC. Without a zone the offset is zero and
    // the kind stays unspecified.
    return time ? std::optional(*time + (fraction - offset)) : std::nullopt;
}

bool DateTime::IsLeapYear(int year) {
    return chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::IsoWeek() const {
    // Turns a week that starts on Sunday into one that starts on Monday: Monday gives 0 and Sunday
    // 6.
    const int daysSinceMonday = (static_cast<int>(DayOfWeek()) + 6) % 7;
    // An ISO week belongs to the year that holds its Thursday. For Friday 1 January 2021 that is
    // 31 December 2020, day 366, and 365 / 7 + 1 gives week 53.
    const DateTime thursday = AddDays(3 - daysSinceMonday);
    return (thursday.DayOfYear() - 1) / 7 + 1;
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months through the years, in 64 bits so that no argument overflows; 12 is January of
    // year 1. For 31 January 2024 plus one month, 24289 gives year 2024 and month 2, and the day
    // is cut to 29.
    const int64_t index = int64_t{Year()} * 12 + Month() - 1 + months;
    if (index < 12 || index / 12 > LastYear) {
        return (months < 0 ? MinValue() : MaxValue()).WithKind(_kind);
    }
    const auto year = static_cast<int>(index / 12);
    const auto month = static_cast<int>(index % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, _kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    // The clamp keeps the product within an `int`. It changes no result, since 9999 years either
    // way leave the calendar from any date.
    return AddMonths(std::clamp(years, -LastYear, LastYear) * 12);
}

DateTime DateTime::ToUniversalTime() const {
    // An unspecified kind is taken as local time here, but as UTC in `ToLocalTime`.
    if (_kind == DateTimeKind::Utc || IsNever(*this)) {
        return WithKind(DateTimeKind::Utc);
    }
    // The offset depends on the instant that is being sought; a first guess gets on the right side of a clock change.
    const DateTime guess = *this - ZoneOffsetAt(*this);
    return (*this - ZoneOffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local || IsNever(*this)) {
        return WithKind(DateTimeKind::Local);
    }
    return (*this + ZoneOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

int64_t DateTime::ToUnixSeconds() const {
    return WholeUnitsSinceEpoch(ToUniversalTime(), TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
    return WholeUnitsSinceEpoch(ToUniversalTime(), TimeSpan::TicksPerMillisecond);
}

std::string DateTime::ToIso8601() const {
    // "T" and "Z" name no field and are copied. The "F" run drops trailing zeros, so a whole
    // second ends in "00Z" and a half in "00.5Z".
    return ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFZ");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // Takes a run of one letter at a time. The search finds no end when the run reaches the
        // end of the pattern, hence the `min`.
        size_t count = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\'') {
            // Text in quotes is copied as it stands; without a closing quote, that is all the
            // rest.
            const size_t close = std::min(pattern.find('\'', 1), pattern.size());
            text += pattern.substr(1, close - 1);
            count = std::min(close + 1, pattern.size());
        } else if (letter == 'f' || letter == 'F') {
            AppendFraction(text, *this, count, letter == 'F');
        } else if (const auto field = PatternField(*this, letter, count)) {
            // The run's length is the least width: for May, "M" gives "5" and "MM" gives "05".
            text += fmt::format("{:0{}}", *field, count);
        } else {
            text.append(count, letter);
        }
        pattern.remove_prefix(count);
    }
    return text;
}

VORN_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

} // namespace VORN
