/*
 * Adds the draw's duration and priority to a scheduled promotion's JSON; the duration must be
 * given, as its default of 0 is below the minimum.
 */
#include "records/economy/UserCateredPromotionData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(UserCateredPromotionData, ScheduledPromotionData) {
    FIELD(OfferFrequency, SerializedAs("offerFrequency"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(Priority, SerializedAs("priority"));
}

} // namespace VORN::Tarnox
