/*
 * Finds time slots by id in the scheduler section and offers both slot lists to the typed key
 * references, which other records use to name a slot by its id. The lists must be loaded before
 * RegisterReferences runs.
 */
#include "records/events/SchedulerData.h"

#include "core/Lists.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "json/EnumAsString.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"
#include "json/schema/MaximumValueAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

void SchedulerData::RegisterReferences() {
    // Each lambda holds its own copy of the list, so it doesn't depend on this object's lifetime,
    // but slots added to the members later don't reach it.
    TypedKeyReferences::CreateEntry<TimeSlotData>()
        .Register([slots = TimeSlots] { return slots; })
        .Register([slots = EventBasedTimeSlots] { return slots; });
}

Shared<TimeSlotData> SchedulerData::GetTimeSlotData(std::string_view id) const {
    // Regular slots come first, so one hides an event-based slot with the same id.
    const auto regular = FindBy(TimeSlots, &TimeSlotData::ID, id);
    return regular ? regular : GetEventBasedTimeSlotData(id);
}

Shared<TimeSlotData> SchedulerData::GetEventBasedTimeSlotData(std::string_view id) const {
    return FindBy(EventBasedTimeSlots, &TimeSlotData::ID, id);
}

VORN_REFLECT(SchedulerData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(TimeSlots, SerializedAs("timeSlots"));
    FIELD(EventBasedTimeSlots, SerializedAs("eventBasedTimeSlots"));
}

} // namespace VORN::Tarnox
