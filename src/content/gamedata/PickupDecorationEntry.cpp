/*
 * Binds a pickup decoration to its JSON keys, and finds the time slot that it names.
 */
#include "content/gamedata/PickupDecorationEntry.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

Shared<TimeSlotData> PickupDecorationEntry::TimeSlot() const {
    // Resolved anew at each call, since the entry keeps only the key.
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

VORN_REFLECT(PickupDecorationEntry) {
    FIELD(PickupId, SerializedAs("pickupId"));
    FIELD(TimeSlotId, SerializedAs("timeSlot"), TypedKeyReference<TimeSlotData>());
    FIELD(ActivationChance, SerializedAs("activationChance"));
}

} // namespace VORN::Tarnox
