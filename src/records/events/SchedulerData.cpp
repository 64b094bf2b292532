#include "records/events/SchedulerData.h"

#include "core/Lists.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

TimeSpan TimeSlotData::Duration() const {
    if (EndTime == DateTime::MinValue())
        return TimeSpan::FromSeconds(DurationInSeconds);
    // As stored: in local time the two may lie on either side of a daylight-saving change.
    return EndTime.ToUniversalTime() - StartTime.ToUniversalTime();
}

void SchedulerData::RegisterReferences() {
    TypedKeyReferences::CreateEntry<TimeSlotData>()
        .Register([slots = TimeSlots] { return slots; })
        .Register([slots = EventBasedTimeSlots] { return slots; });
}

Shared<TimeSlotData> SchedulerData::GetTimeSlotData(std::string_view id) const {
    const auto regular = FindBy(TimeSlots, &TimeSlotData::ID, id);
    return regular ? regular : GetEventBasedTimeSlotData(id);
}

Shared<TimeSlotData> SchedulerData::GetEventBasedTimeSlotData(std::string_view id) const {
    return FindBy(EventBasedTimeSlots, &TimeSlotData::ID, id);
}

VORN_ENUM(TimeSlotType, Regular, EventBasedStartTime);
VORN_ENUM(TimeRepetitionFrequency, None, Daily, Weekly, Monthly, Yearly);
VORN_ENUM(WeekDayInMonth, None, First, Second, Third, Fourth, Last);

VORN_REFLECT(TimeRepetitionData) {
    FIELD(RepeatUntil, SerializedAs("repeatUntil"));
    FIELD(Frequency, SerializedAs("frequency"), RequiredAttribute(), EnumAsString());
    FIELD(WeekDay, SerializedAs("weekDay"), EnumAsString());
    FIELD(DayInMonth, SerializedAs("dayInMonth"), MinimumValueAttribute(1), MaximumValueAttribute(31));
    FIELD(WeekDayInMonth, SerializedAs("weekDayInMonth"), EnumAsString());
    FIELD(MaxOccurrences, SerializedAs("maxOccurrences"), MinimumValueAttribute(2));
}

VORN_REFLECT(TimeSlotData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(TimeSlotType, SerializedAs("timeSlotType"), EnumAsString());
    FIELD(StartTime, SerializedAs("startTime"));
    FIELD(DurationInSeconds, SerializedAs("duration"));
    FIELD(EndTime, SerializedAs("endTime"));
    FIELD(RepetitionData, SerializedAs("repeats"));
    FIELD(EventId, SerializedAs("eventId"));
}

VORN_REFLECT(SchedulerData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(TimeSlots, SerializedAs("timeSlots"));
    FIELD(EventBasedTimeSlots, SerializedAs("eventBasedTimeSlots"));
}

} // namespace VORN::Tarnox
