/*
 * Converts a custom clock's two dates to and from a form that can be stored.
 */
#pragma once

#include "core/DateTime.h"
#include "records/time/CustomDateTimeClock.h"
#include "records/time/SerializedDateTime.h"

namespace VORN::Tarnox {

/// A custom clock as it is stored.
struct CustomDateTimeClockData {
    SerializedDateTime _startingDateTime;
    SerializedDateTime _actualStartingDateTime;

    CustomDateTimeClockData() = default;
    // Only whole seconds survive, and how long the clock has already run is not kept.
    explicit CustomDateTimeClockData(const CustomDateTimeClock& clock)
        : _startingDateTime(clock.StartingDateTime), _actualStartingDateTime(clock.ActualStartingDateTime) {}

    // Fields that form no real date come back as a default DateTime.
    DateTime StartingDateTime() const { return DateTime(_startingDateTime); }
    DateTime ActualStartingDateTime() const { return DateTime(_actualStartingDateTime); }
};

} // namespace VORN::Tarnox
