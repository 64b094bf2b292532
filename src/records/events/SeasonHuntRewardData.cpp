/*
 * Binds one season tier to JSON; rewards and token count are marked required, while AvailableOnDay
 * has no key because it is computed.
 */
#include "records/events/SeasonHuntRewardData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(SeasonHuntRewardData) {
    FIELD(TierRewards, SerializedAs("tierRewards"), RequiredAttribute());
    FIELD(HasSpecialVisuals, SerializedAs("specialVisuals"));
    FIELD(TokensRequired, SerializedAs("tokensRequired"), RequiredAttribute());
}

} // namespace VORN::Tarnox
