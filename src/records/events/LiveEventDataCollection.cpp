/*
 * Maps the live events section to JSON: the default configuration and the events by id.
 */
#include "records/events/LiveEventDataCollection.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/ReferenceableDictionaryAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(LiveEventDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(DefaultEvents, SerializedAs("defaultEventsConfiguration"));
    // Marks the map's keys as ids that other game data can refer to.
    FIELD(Events, SerializedAs("liveEvents"), ReferenceableDictionaryAttribute());
}

} // namespace VORN::Tarnox
