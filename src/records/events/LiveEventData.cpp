/*
 * Maps a live event to JSON, resolves its time slot from the stored id, and picks the recurring
 * data for a given occurrence. The slot is looked up on each call, while recurring entries are
 * held by the event itself.
 */
#include "records/events/LiveEventData.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/ReferenceableDictionaryAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

#include <algorithm>

namespace VORN::Tarnox {

Shared<TimeSlotData> LiveEventData::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

Shared<RecurringLiveEventData> LiveEventData::GetRecurringData(int occurrenceIndex) const {
    // Without this return, the modulo below would divide by zero.
    if (RecurringData.empty())
        return nullptr;
    // With 3 entries, occurrence 4 gives 4 % 3 = 1, the second entry. A negative index is raised
    // to 0 before the cast, which would otherwise turn it into a huge unsigned number.
    return RecurringData[static_cast<size_t>(std::max(occurrenceIndex, 0)) % RecurringData.size()];
}

VORN_REFLECT(LiveEventData) {
    FIELD(TimeSlotId, SerializedAs("timeSlot"), RequiredAttribute(), TypedKeyReference<TimeSlotData>());
    FIELD(EventGroupId, SerializedAs("groupId"));
    FIELD(NotificationText, SerializedAs("notificationText"));
    FIELD(DisplayNameKey, SerializedAs("displayName"));
    FIELD(DescriptionKey, SerializedAs("description"));
    FIELD(SpawnSetData, SerializedAs("spawnSet"));
    FIELD(LootTableOverrides, SerializedAs("lootTableOverrides"));
    FIELD(RecurringData, SerializedAs("recurringData"), ArrayMinItemsAttribute(1));
    FIELD(Mutators, SerializedAs("mutators"));
}

} // namespace VORN::Tarnox
