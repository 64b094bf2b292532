/*
 * Maps the word hunt's settings to JSON and resolves its time slot. The record holds only the
 * slot's id, so TimeSlot() looks the slot up anew at each call instead of keeping a pointer.
 */
#include "records/events/WordHuntData.h"

#include "core/Reflect.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

Shared<TimeSlotData> WordHuntData::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

VORN_REFLECT(WordHuntData) {
    FIELD(TimeSlotId, SerializedAs("timeSlot"), RequiredAttribute(), TypedKeyReference<TimeSlotData>());
    FIELD(Words, SerializedAs("words"), RequiredAttribute());
    FIELD(RewardProgression, SerializedAs("rewardProgression"), RequiredAttribute());
}

} // namespace VORN::Tarnox
