#include "records/challenges/ChallengeSetEntry.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

Shared<EliteChallenge> ChallengeSetEntry::EliteChallenge() const {
    return KeyReference<Tarnox::EliteChallenge>::Get(EliteChallengeId);
}

VORN_ENUM(ChallengeSuccessParameter, Score, Coins, ScoreOnBoard, ScoreRunning, CoinsOnBoard, CoinsRunning);
VORN_ENUM(ChallengeSuccessBehaviour, SingleRun, Sum);
VORN_ENUM(EliteChallengeUnlockType, Tier, Score, MultipliedScore);

VORN_REFLECT(RewardTier) {
    FIELD(RequiredScore, SerializedAs("requiredScore"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(AdRequired, SerializedAs("adRequired"));
    FIELD(OptionalMultiplier, SerializedAs("optionalMultiplier"));
    FIELD(GroupId, SerializedAs("groupId"));
    FIELD(IsUnique, SerializedAs("isUnique"));
    FIELD(Rewards, SerializedAs("rewards"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

VORN_REFLECT(EliteRewardTier, RewardTier) {
    FIELD(Label, SerializedAs("label"), RequiredAttribute());
}

VORN_REFLECT(EliteChallenge) {
    FIELD(Id, SerializedAs("id"), JsonKey(), RequiredAttribute());
    FIELD(ReviveHint, SerializedAs("reviveHint"), RequiredAttribute());
    FIELD(MilestoneDisplayData, SerializedAs("milestone"));
    FIELD(UnlockingType, SerializedAs("unlockingType"), RequiredAttribute(), EnumAsString());
    FIELD(UnlockingValue, SerializedAs("unlockingValue"), RequiredAttribute());
    FIELD(RequiredScoreRounding, SerializedAs("requiredScoreRounding"), RequiredAttribute());
    FIELD(RequiredScoreMultiplierMin, SerializedAs("requiredScoreMultiplierMin"), RequiredAttribute());
    FIELD(RequiredScoreMultiplierMax, SerializedAs("requiredScoreMultiplierMax"), RequiredAttribute());
    FIELD(Tiers, SerializedAs("tiers"), RequiredAttribute());
}

VORN_REFLECT(ParticipationCost) {
    FIELD(Duration, SerializedAs("duration"));
    FIELD(Cost, SerializedAs("cost"), RequiredAttribute());
}

VORN_REFLECT(ChallengeSetEntry) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(EliteChallengeId, SerializedAs("eliteChallenge"), TypedKeyReference<EliteChallenge>());
    FIELD(RuleSetId, SerializedAs("ruleSetId"));
    FIELD(SuccessParameter, SerializedAs("successParameter"), RequiredAttribute(), EnumAsString());
    FIELD(SuccessBehaviour, SerializedAs("successBehaviour"), RequiredAttribute(), EnumAsString());
    FIELD(RewardTiers, SerializedAs("rewardTiers"), RequiredAttribute(), ArrayMinItemsAttribute(1));
    FIELD(DurationHours, SerializedAs("durationHours"), MinimumValueAttribute(1));
    FIELD(GroupRewardUnlockOffset, SerializedAs("groupRewardUnlockOffset"));
    FIELD(ParticipationCost, SerializedAs("participationCost"));
    FIELD(ParticipationRequirement, SerializedAs("participationRequirement"));
}

} // namespace VORN::Tarnox
