#pragma once

#include "core/DateTime.h"

namespace VORN::Tarnox {

/// A date and time to the second, as data can hold it.
struct SerializedDateTime {
    int Day = 1, Month = 1, Year = 1, Hour = 0, Minute = 0, Second = 0;

    SerializedDateTime() = default;
    explicit SerializedDateTime(DateTime time);
    /// The earliest date when there is no such day or time.
    explicit operator DateTime() const;
    bool operator==(const SerializedDateTime&) const = default;
};

} // namespace VORN::Tarnox
