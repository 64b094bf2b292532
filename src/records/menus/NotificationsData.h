#pragma once

#include "core/DateTime.h"

namespace VORN::Tarnox {

/// The game-data section "notifications": when the device's reminders fall.
/// Of each date-time only the UTC time of day counts, and it is taken as a local one.
struct NotificationsData {
    DateTime WordHuntReminderTime;        ///< Required; the time of day of the word hunt's reminder.
    DateTime DailyVideoReminderTime;      ///< Required; the time of day of the daily video's reminder.
    int TopRunReminderHours = 0;          ///< Required; hours before the Top Run's end. No reminder reads it.
    int InactivityReminderDays = 0;       ///< Required; days without play before a reminder, counted from leaving.
    DateTime SeasonHuntStartReminderTime; ///< Required; the time of day of the reminder that a season hunt began.
    int SeasonHuntEndReminderHours = 0;   ///< Required; hours before the hunt's end.
    DateTime EarliestReminderTime;        ///< Required; no reminder falls before this time of day.
    DateTime LatestReminderTime;          ///< Required; no reminder falls after this time of day.
    int DailyEventOffsetHours = 0;        ///< Required; after local midnight.
    int PromotionLastCallOffsetHours = 0; ///< Hours before a promotion's end. No reminder reads it.
};

} // namespace VORN::Tarnox
