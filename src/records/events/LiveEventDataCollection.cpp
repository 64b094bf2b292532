#include "records/events/LiveEventDataCollection.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(LiveEventDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(DefaultEvents, SerializedAs("defaultEventsConfiguration"));
    FIELD(Events, SerializedAs("liveEvents"), ReferenceableDictionaryAttribute());
}

} // namespace VORN::Tarnox
