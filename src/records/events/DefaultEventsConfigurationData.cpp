/*
 * Maps the daily events' group id and the character event's id to JSON, both without a required
 * mark.
 */
#include "records/events/DefaultEventsConfigurationData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(DefaultEventsConfigurationData) {
    FIELD(DailyEventsGroupId, SerializedAs("dailyEventsGroup"));
    FIELD(CharacterThursdayEventId, SerializedAs("characterThursdayEvent"));
}

} // namespace VORN::Tarnox
