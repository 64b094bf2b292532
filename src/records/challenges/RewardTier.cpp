/*
 * Binds a game-data tier to JSON together with its schema rules: the score must be 1 or more and
 * at least one reward is needed, while the ad, multiplier, stage and uniqueness fields are not
 * marked as required.
 */
#include "records/challenges/RewardTier.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(RewardTier) {
    FIELD(RequiredScore, SerializedAs("requiredScore"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(AdRequired, SerializedAs("adRequired"));
    FIELD(OptionalMultiplier, SerializedAs("optionalMultiplier"));
    FIELD(GroupId, SerializedAs("groupId"));
    FIELD(IsUnique, SerializedAs("isUnique"));
    FIELD(Rewards, SerializedAs("rewards"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

} // namespace VORN::Tarnox
