/*
 * Maps a reward and its substitute to their stored names; only the main reward is required.
 */
#include "records/economy/RewardWithFallback.h"
#include "core/Reflect.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(RewardWithFallback) {
    FIELD(Reward, SerializedAs("reward"), RequiredAttribute());
    FIELD(FallbackReward, SerializedAs("fallbackReward"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
