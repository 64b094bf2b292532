#pragma once

#include "core/DateTime.h"

namespace VORN::Tarnox {

/// The game-data section "notifications": when the device's reminders fall.
/// Of each date-time only the UTC time of day counts, and it is taken as a local one.
struct NotificationsData {
    DateTime WordHuntReminderTime;
    DateTime DailyVideoReminderTime;
    int TopRunReminderHours = 0;
    int InactivityReminderDays = 0;
    DateTime SeasonHuntStartReminderTime;
    int SeasonHuntEndReminderHours = 0; ///< Before the hunt's end.
    DateTime EarliestReminderTime;
    DateTime LatestReminderTime;
    int DailyEventOffsetHours = 0; ///< After local midnight.
    int PromotionLastCallOffsetHours = 0;
};

} // namespace VORN::Tarnox
