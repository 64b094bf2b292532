#include "records/economy/UserCateredPromotionData.h"

#include "records/content/TypedKeyReferenceAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(UserCateredPromotionData, ScheduledPromotionData) {
    FIELD(OfferFrequency, SerializedAs("offerFrequency"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(Priority, SerializedAs("priority"));
}

} // namespace VORN::Tarnox
