#include "records/economy/RewardWithFallback.h"
#include "json/JsonAttributes.h"
#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(RewardWithFallback) {
    FIELD(Reward, SerializedAs("reward"), RequiredAttribute());
    FIELD(FallbackReward, SerializedAs("fallbackReward"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
