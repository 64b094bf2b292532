/*
 * Represents a duration as one signed 64-bit tick count, from which components, totals, order and
 * text are worked out when asked for. Values made from floating-point numbers, and products, pass
 * through one helper that rounds and clamps. Sums clamp by an overflow check instead, and
 * differences are sums with the negated operand.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace VORN {

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<int64_t>::min()); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }

    /// These round to the nearest tick and saturate; NaN gives zero.
    static constexpr TimeSpan FromDays(double days) { return Nearest(days * TicksPerDay); }
    static constexpr TimeSpan FromHours(double hours) { return Nearest(hours * TicksPerHour); }
    static constexpr TimeSpan FromMinutes(double minutes) { return Nearest(minutes * TicksPerMinute); }
    static constexpr TimeSpan FromSeconds(double seconds) { return Nearest(seconds * TicksPerSecond); }
    static constexpr TimeSpan FromMilliseconds(double ms) { return Nearest(ms * TicksPerMillisecond); }

    constexpr int64_t Ticks() const { return _ticks; }

    /// The whole components; each has the sign of the span.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // The remainder takes away what the larger unit counts: 90 minutes give 1 hour and 30 minutes,
    // and -90 minutes give -1 and -30, because integer division truncates towards zero.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    // The totals keep the fraction, but a double holds each tick exactly only up to 2^53 ticks,
    // about 28 years.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// The absolute value.
    constexpr TimeSpan Duration() const { return _ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// Arithmetic saturates, so MaxValue() can stand for "for ever".
    constexpr TimeSpan operator-() const { return *this == MinValue() ? MaxValue() : TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const {
        int64_t sum = 0;
        if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
            // A sum can overflow only when both operands have the same sign, so the sign of the
            // left one tells which limit was passed.
            return _ticks < 0 ? MinValue() : MaxValue();
        }
        return TimeSpan(sum);
    }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    // The product is worked out in double, so a span beyond 2^53 ticks may shift by some ticks
    // even with a factor of 1.
    constexpr TimeSpan operator*(double factor) const { return Nearest(static_cast<double>(_ticks) * factor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    static constexpr TimeSpan Nearest(double ticks) {
        // 2^63 is exact as a double while the largest int64_t is not; stopping here keeps the cast
        // below within range.
        if (ticks >= 0x1p63) {
            return MaxValue();
        }
        if (ticks <= -0x1p63) {
            return MinValue();
        }
        // Adding half a tick away from zero before the truncating cast turns 2.5 into 3 and -2.5
        // into -3. NaN passes both limits above and is caught by being unequal to itself.
        return ticks == ticks ? TimeSpan(static_cast<int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5))) : Zero();
    }

    int64_t _ticks = 0;
};

} // namespace VORN
