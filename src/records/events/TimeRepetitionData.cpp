/*
 * Maps a slot's repetition rule to JSON and lists the names of its two enums; only the frequency
 * is required.
 */
#include "records/events/TimeRepetitionData.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/MaximumValueAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_ENUM(TimeRepetitionFrequency, None, Daily, Weekly, Monthly, Yearly);
VORN_ENUM(WeekDayInMonth, None, First, Second, Third, Fourth, Last);

VORN_REFLECT(TimeRepetitionData) {
    FIELD(RepeatUntil, SerializedAs("repeatUntil"));
    FIELD(Frequency, SerializedAs("frequency"), RequiredAttribute(), EnumAsString());
    FIELD(WeekDay, SerializedAs("weekDay"), EnumAsString());
    // The default 0 lies outside this range, so a file leaves the key out to let the weekday
    // decide.
    FIELD(DayInMonth, SerializedAs("dayInMonth"), MinimumValueAttribute(1), MaximumValueAttribute(31));
    FIELD(WeekDayInMonth, SerializedAs("weekDayInMonth"), EnumAsString());
    // The lowest limit, 2, makes LastOccurrence() return 1, the second occurrence when counted
    // from 0.
    FIELD(MaxOccurrences, SerializedAs("maxOccurrences"), MinimumValueAttribute(2));
}

} // namespace VORN::Tarnox
