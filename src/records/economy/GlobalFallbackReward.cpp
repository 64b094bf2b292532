/*
 * Binds a fallback reward to JSON, with all three keys required.
 */
#include "records/economy/GlobalFallbackReward.h"
#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/JsonSchema.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

// Type is read and written by name, so these names are part of the data format and must match the
// enumerators.
VORN_ENUM(GlobalFallbackRewardType, Flat, Ratio);

VORN_REFLECT(GlobalFallbackReward) {
    FIELD(Type, SerializedAs("type"), RequiredAttribute(), EnumAsString());
    FIELD(Amount, SerializedAs("amount"), RequiredAttribute());
    FIELD(Reward, SerializedAs("reward"), RequiredAttribute());
}

} // namespace VORN::Tarnox
