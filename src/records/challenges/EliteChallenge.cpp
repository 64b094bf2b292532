/*
 * Ties an elite challenge's unlocking rule, score scaling and tiers to their JSON names.
 */
#include "records/challenges/EliteChallenge.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_ENUM(EliteChallengeUnlockType, Tier, Score, MultipliedScore);

VORN_REFLECT(EliteChallenge) {
    FIELD(Id, SerializedAs("id"), JsonKey(), RequiredAttribute());
    FIELD(ReviveHint, SerializedAs("reviveHint"), RequiredAttribute());
    FIELD(MilestoneDisplayData, SerializedAs("milestone"));
    FIELD(UnlockingType, SerializedAs("unlockingType"), RequiredAttribute(), EnumAsString());
    // Means nothing without UnlockingType: 2 is the third regular tier under Tier, while 1000
    // under MultipliedScore asks for 30000 at a base multiplier of 30.
    FIELD(UnlockingValue, SerializedAs("unlockingValue"), RequiredAttribute());
    // With 500, a score of 12740 rounds down to 12500.
    FIELD(RequiredScoreRounding, SerializedAs("requiredScoreRounding"), RequiredAttribute());
    FIELD(RequiredScoreMultiplierMin, SerializedAs("requiredScoreMultiplierMin"), RequiredAttribute());
    FIELD(RequiredScoreMultiplierMax, SerializedAs("requiredScoreMultiplierMax"), RequiredAttribute());
    FIELD(Tiers, SerializedAs("tiers"), RequiredAttribute());
}

} // namespace VORN::Tarnox
