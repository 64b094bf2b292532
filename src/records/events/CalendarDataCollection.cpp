/*
 * Finds a calendar by its id and registers the section's list.
 */
#include "records/events/CalendarDataCollection.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/collections/FindRecord.h"
#include "json/SerializedAs.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

Shared<CalendarData> CalendarDataCollection::GetById(std::string_view calendarId) const {
    // "Winter" also finds "winter", so ids that differ only in case count as the same and the
    // earlier entry wins.
    return FindRecord(Calendars, [&](const auto& calendar) { return EqualsIgnoreCase(calendar.ID, calendarId); });
}

VORN_REFLECT(CalendarDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Calendars, SerializedAs("calendars"));
}

} // namespace VORN::Tarnox
