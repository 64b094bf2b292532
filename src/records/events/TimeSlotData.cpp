#include "records/events/TimeSlotData.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

TimeSpan TimeSlotData::Duration() const {
    if (EndTime == DateTime::MinValue())
        return TimeSpan::FromSeconds(DurationInSeconds);
    // As stored: in local time the two may lie on either side of a daylight-saving change.
    return EndTime.ToUniversalTime() - StartTime.ToUniversalTime();
}

VORN_ENUM(TimeSlotType, Regular, EventBasedStartTime);

VORN_REFLECT(TimeSlotData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(TimeSlotType, SerializedAs("timeSlotType"), EnumAsString());
    FIELD(StartTime, SerializedAs("startTime"));
    FIELD(DurationInSeconds, SerializedAs("duration"));
    FIELD(EndTime, SerializedAs("endTime"));
    FIELD(RepetitionData, SerializedAs("repeats"));
    FIELD(EventId, SerializedAs("eventId"));
}

} // namespace VORN::Tarnox
