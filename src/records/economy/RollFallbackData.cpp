/*
 * Maps a fallback step to its stored form, the behaviour by name; the reward is not marked as
 * required, since only one behaviour uses it.
 */
#include "records/economy/RollFallbackData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_ENUM(RollFallbackBehaviour, None, Reroll, Reward);

VORN_REFLECT(RollFallbackData) {
    FIELD(Behaviour, SerializedAs("behaviour"), RequiredAttribute(), EnumAsString());
    FIELD(Reward, SerializedAs("reward"));
}

} // namespace VORN::Tarnox
