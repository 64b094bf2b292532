/*
 * Describes the free-gift settings to the JSON reader and the schema, where all four keys are
 * required.
 */
#include "records/economy/FreeStuffData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(FreeStuffData) {
    FIELD(WeeklyFacebookGiftTimeSlotId, SerializedAs("weeklyFacebookGiftTimeSlot"), RequiredAttribute(),
          TypedKeyReference<TimeSlotData>());
    // Both numbers may be 0 but not negative.
    FIELD(FreeLootBoxTime, SerializedAs("freeLootBoxTime"), RequiredAttribute(), MinimumValueAttribute(0));
    FIELD(MaxAdLootBoxes, SerializedAs("maxAdLootBoxes"), RequiredAttribute(), MinimumValueAttribute(0));
    // The lowercase f in the middle of this key is part of the data format.
    FIELD(AdditionalFacebookConnectRewards, SerializedAs("additionalfacebookConnectRewards"), RequiredAttribute());
}

} // namespace VORN::Tarnox
