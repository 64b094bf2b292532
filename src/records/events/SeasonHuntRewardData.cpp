#include "records/events/SeasonHuntRewardData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(SeasonHuntRewardData) {
    FIELD(TierRewards, SerializedAs("tierRewards"), RequiredAttribute());
    FIELD(HasSpecialVisuals, SerializedAs("specialVisuals"));
    FIELD(TokensRequired, SerializedAs("tokensRequired"), RequiredAttribute());
}

} // namespace VORN::Tarnox
