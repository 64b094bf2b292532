/*
 * Maps the reminder settings to JSON and marks the type as validatable data. All but the last
 * field are required, so a zero or an empty time there has to be written out rather than implied
 * by absence.
 */
#include "records/menus/NotificationsData.h"

#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(NotificationsData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(WordHuntReminderTime, SerializedAs("wordHuntReminderTime"), RequiredAttribute());
    FIELD(DailyVideoReminderTime, SerializedAs("dailyVideoReminderTime"), RequiredAttribute());
    // An hour count, unlike the date-times around it; the unit is carried by the name alone, here
    // and in the day count below.
    FIELD(TopRunReminderHours, SerializedAs("topRunReminderHours"), RequiredAttribute());
    FIELD(InactivityReminderDays, SerializedAs("inactivityReminderDays"), RequiredAttribute());
    FIELD(SeasonHuntStartReminderTime, SerializedAs("seasonHuntStartReminderTime"), RequiredAttribute());
    FIELD(SeasonHuntEndReminderHours, SerializedAs("seasonHuntEndReminderHours"), RequiredAttribute());
    FIELD(EarliestReminderTime, SerializedAs("earliestReminderTime"), RequiredAttribute());
    FIELD(LatestReminderTime, SerializedAs("latestReminderTime"), RequiredAttribute());
    FIELD(DailyEventOffsetHours, SerializedAs("dailyEventOffsetHours"), RequiredAttribute());
    // Absent data leaves this at 0.
    FIELD(PromotionLastCallOffsetHours, SerializedAs("promotionLastCallOffsetHours"));
}

} // namespace VORN::Tarnox
