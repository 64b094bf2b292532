#include "records/events/MegaReward.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(MegaReward) {
    FIELD(TotalClaimsToUnlock, SerializedAs("totalClaimsToUnlock"), MinimumValueAttribute(1));
    FIELD(ExpirationUnlock, SerializedAs("expirationUnlock"));
    FIELD(MainRewardPool, SerializedAs("mainRewardPool"), ArrayMinItemsAttribute(1));
    FIELD(FallbackReward, SerializedAs("fallbackReward"), RequiredAttribute());
}

} // namespace VORN::Tarnox
