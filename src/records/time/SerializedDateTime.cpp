/*
 * Splits a DateTime into whole calendar fields and registers them for reflection.
 */
#include "records/time/SerializedDateTime.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

// Neither fractions of a second nor the kind of time are kept.
SerializedDateTime::SerializedDateTime(DateTime time)
    : Day(time.Day()), Month(time.Month()), Year(time.Year()), Hour(time.Hour()), Minute(time.Minute()),
      Second(time.Second()) {}

VORN_REFLECT(SerializedDateTime) {
    FIELDS(Day, Month, Year, Hour, Minute, Second);
}

} // namespace VORN::Tarnox
