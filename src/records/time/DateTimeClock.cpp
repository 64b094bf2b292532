/*
 * Gathers the conversions between DateTime, custom clocks and their stored forms, together with
 * the custom clock's comparison and elapsed time. Stored data passes through SerializedDateTime in
 * both directions, so whole seconds are the finest step it keeps.
 */
#include "records/time/DateTimeClock.h"

#include "core/Reflect.h"
#include "core/Time.h"

namespace VORN::Tarnox {

SerializedDateTime::SerializedDateTime(DateTime time)
    : Day(time.Day()), Month(time.Month()), Year(time.Year()), Hour(time.Hour()), Minute(time.Minute()),
      Second(time.Second()) {}

SerializedDateTime::operator DateTime() const {
    // An impossible date such as 31 February becomes the default DateTime instead of an error. The
    // kind is unspecified because the fields record no zone.
    return DateTime::TryCreate(Year, Month, Day, Hour, Minute, Second, DateTimeKind::Unspecified).value_or(DateTime());
}

CustomDateTimeClock::CustomDateTimeClock(const CustomDateTimeClockData& data)
    : CustomDateTimeClock(data.StartingDateTime(), data.ActualStartingDateTime()) {}

bool CustomDateTimeClock::Compare(const IDateTimeClock* other) const {
    const auto* custom = dynamic_cast<const CustomDateTimeClock*>(other);
    return custom && SerializedDateTime(custom->StartingDateTime) == SerializedDateTime(StartingDateTime);
}

int64_t CustomDateTimeClock::GetMilliseconds() {
    // Scaled before the cast, so 2.5 becomes 2500; casting first would cut it to 2000.
    return static_cast<int64_t>(Time::RealTime() * 1000);
}

std::string CustomDateTimeClock::ToString() const {
    return "StartingDateTime: " + StartingDateTime.ToString(DateTimeFormat) +
           " ActualStartingDateTime: " + ActualStartingDateTime.ToString(DateTimeFormat);
}

VORN_REFLECT(SerializedDateTime) {
    FIELDS(Day, Month, Year, Hour, Minute, Second);
}
VORN_REFLECT(CustomDateTimeClockData) {
    FIELDS(_startingDateTime, _actualStartingDateTime);
}

} // namespace VORN::Tarnox
