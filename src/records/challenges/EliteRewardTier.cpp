#include "records/challenges/EliteRewardTier.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(EliteRewardTier, RewardTier) {
    FIELD(Label, SerializedAs("label"), RequiredAttribute());
}

} // namespace VORN::Tarnox
