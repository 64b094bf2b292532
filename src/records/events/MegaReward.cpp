/*
 * Maps the mega reward's unlock rule, reward pool and fallback to JSON, together with their schema
 * limits.
 */
#include "records/events/MegaReward.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(MegaReward) {
    // The minimum of 1 rules out a mega reward that needs no claims.
    FIELD(TotalClaimsToUnlock, SerializedAs("totalClaimsToUnlock"), MinimumValueAttribute(1));
    FIELD(ExpirationUnlock, SerializedAs("expirationUnlock"));
    FIELD(MainRewardPool, SerializedAs("mainRewardPool"), ArrayMinItemsAttribute(1));
    FIELD(FallbackReward, SerializedAs("fallbackReward"), RequiredAttribute());
}

} // namespace VORN::Tarnox
