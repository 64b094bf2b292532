/*
 * Maps a featured city and its time slot to JSON, and resolves the slot from its id on each call
 * to TimeSlot.
 */
#include "records/events/FeatureCityData.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

Shared<TimeSlotData> FeatureCityData::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

VORN_REFLECT(FeatureCityData) {
    FIELD(FeaturedCityID, SerializedAs("featuredCityID"), RequiredAttribute());
    // Typed as a TimeSlotData reference, the same type that TimeSlot() looks up.
    FIELD(TimeSlotId, SerializedAs("timeSlot"), RequiredAttribute(), TypedKeyReference<TimeSlotData>());
}

} // namespace VORN::Tarnox
