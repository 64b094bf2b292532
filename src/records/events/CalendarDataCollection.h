#pragma once

#include "records/economy/Currency.h"
#include "records/events/CalendarData.h"

#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The game-data section "calendars".
struct CalendarDataCollection {
    std::vector<Shared<CalendarData>> Calendars; ///< Of an id listed twice the first is found.

    /// Ignores case.
    Shared<CalendarData> GetById(std::string_view calendarId) const;
};

} // namespace VORN::Tarnox
