#pragma once

#include "core/DateTime.h"

namespace VORN::Tarnox {

/// One occurrence of a slot. Its times are readings of the device's clock.
struct TimeSlotStatus {
    static const TimeSlotStatus NotHappening;

    /// Both ends are excluded.
    bool Contains(DateTime dateTime) const { return StartTime < dateTime && dateTime < EndTime; }
    bool operator==(const TimeSlotStatus&) const = default;

    bool Happening = false;
    int Occurrence = 0; ///< Whole periods since the slot's start.
    DateTime StartTime;
    DateTime EndTime;
};

inline constexpr TimeSlotStatus TimeSlotStatus::NotHappening{};

} // namespace VORN::Tarnox
