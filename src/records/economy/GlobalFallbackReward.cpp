#include "records/economy/GlobalFallbackReward.h"
#include "json/JsonAttributes.h"
#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_ENUM(GlobalFallbackRewardType, Flat, Ratio);

VORN_REFLECT(GlobalFallbackReward) {
    FIELD(Type, SerializedAs("type"), RequiredAttribute(), EnumAsString());
    FIELD(Amount, SerializedAs("amount"), RequiredAttribute());
    FIELD(Reward, SerializedAs("reward"), RequiredAttribute());
}

} // namespace VORN::Tarnox
