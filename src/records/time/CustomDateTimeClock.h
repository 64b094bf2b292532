#pragma once

#include "core/DateTime.h"
#include "records/time/IDateTimeClock.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
