#pragma once

#include "core/DateTime.h"
#include "core/TimeSpan.h"

#include <mutex>

namespace VORN::Tarnox {

/// Where the client time comes from.
class IDateTimeClock {
public:
    virtual ~IDateTimeClock() = default;

    virtual DateTime Now() const = 0;
    /// Whether `other`, which may be null, is the same clock.
    virtual bool Compare(const IDateTimeClock* other) const = 0;
};

/// A reading that is taken anew at most once a second, and at once when the device clock jumps back. Any thread.
class OneSecondCache {
public:
    template <class Read>
    DateTime Get(Read read) const {
        const DateTime now = DateTime::UtcNow();
        const std::scoped_lock lock(_mutex);
        if (now < _readAt || now - _readAt > TimeSpan::FromSeconds(1)) {
            _readAt = now;
            _nowCache = read();
        }
        return _nowCache;
    }

private:
    mutable std::mutex _mutex;
    mutable DateTime _readAt;
    mutable DateTime _nowCache;
};

/// The device's local time. Cached, because the zone conversion is costly and the game asks many times a frame.
class CurrentDateTimeClock final : public IDateTimeClock {
public:
    DateTime Now() const override { return _cache.Get(&DateTime::Now); }
    bool Compare(const IDateTimeClock* other) const override {
        return dynamic_cast<const CurrentDateTimeClock*>(other);
    }

private:
    OneSecondCache _cache;
};

/// A date and time to the second, as data can hold it.
struct SerializedDateTime {
    int Day = 1, Month = 1, Year = 1, Hour = 0, Minute = 0, Second = 0;

    SerializedDateTime() = default;
    explicit SerializedDateTime(DateTime time);
    /// The earliest date when there is no such day or time.
    explicit operator DateTime() const;
    bool operator==(const SerializedDateTime&) const = default;
};

struct CustomDateTimeClockData;

/// A clock that starts at a chosen date and runs at real speed, whatever the device clock does.
class CustomDateTimeClock final : public IDateTimeClock {
public:
    static constexpr const char* DateTimeFormat = "dd/MM/yy HH:mm:ss";

    explicit CustomDateTimeClock(DateTime starting, DateTime actualStarting = DateTime::Now())
        : StartingDateTime(starting), ActualStartingDateTime(actualStarting) {}
    explicit CustomDateTimeClock(const CustomDateTimeClockData& data);

    DateTime Now() const override { return StartingDateTime.AddMilliseconds(GetMillisecondsSinceStartup()); }
    /// Custom clocks are the same when they started in the same second.
    bool Compare(const IDateTimeClock* other) const override;
    static int64_t GetMilliseconds();
    int64_t GetMillisecondsSinceStartup() const { return GetMilliseconds() - _initialMilliseconds; }
    std::string ToString() const;

    const DateTime StartingDateTime;
    const DateTime ActualStartingDateTime; ///< The device's time when the clock was made.

private:
    int64_t _initialMilliseconds = GetMilliseconds();
};

/// A custom clock as it is stored.
struct CustomDateTimeClockData {
    SerializedDateTime _startingDateTime;
    SerializedDateTime _actualStartingDateTime;

    CustomDateTimeClockData() = default;
    explicit CustomDateTimeClockData(const CustomDateTimeClock& clock)
        : _startingDateTime(clock.StartingDateTime), _actualStartingDateTime(clock.ActualStartingDateTime) {}

    DateTime StartingDateTime() const { return DateTime(_startingDateTime); }
    DateTime ActualStartingDateTime() const { return DateTime(_actualStartingDateTime); }
};

} // namespace VORN::Tarnox
