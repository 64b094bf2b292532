/*
 * Ties an entry's goals, rewards, duration and entry conditions to their JSON names, and looks up
 * its elite challenge by id on request. The two success enums are stored as text, so their value
 * names are part of the data format: data that says "Sum" would read as "SingleRun" if that value
 * were renamed.
 */
#include "records/challenges/ChallengeSetEntry.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

// Inside the struct this method hides the type of the same name, so the template argument needs
// the Tarnox qualifier.
Shared<EliteChallenge> ChallengeSetEntry::EliteChallenge() const {
    return KeyReference<Tarnox::EliteChallenge>::Get(EliteChallengeId);
}

VORN_ENUM(ChallengeSuccessParameter, Score, Coins, ScoreOnBoard, ScoreRunning, CoinsOnBoard, CoinsRunning);
VORN_ENUM(ChallengeSuccessBehaviour, SingleRun, Sum);

VORN_REFLECT(ChallengeSetEntry) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(EliteChallengeId, SerializedAs("eliteChallenge"), TypedKeyReference<EliteChallenge>());
    FIELD(RuleSetId, SerializedAs("ruleSetId"));
    FIELD(SuccessParameter, SerializedAs("successParameter"), RequiredAttribute(), EnumAsString());
    FIELD(SuccessBehaviour, SerializedAs("successBehaviour"), RequiredAttribute(), EnumAsString());
    FIELD(RewardTiers, SerializedAs("rewardTiers"), RequiredAttribute(), ArrayMinItemsAttribute(1));
    // Not required: an entry that leaves it out runs for the default 24 hours.
    FIELD(DurationHours, SerializedAs("durationHours"), MinimumValueAttribute(1));
    FIELD(GroupRewardUnlockOffset, SerializedAs("groupRewardUnlockOffset"));
    FIELD(ParticipationCost, SerializedAs("participationCost"));
    FIELD(ParticipationRequirement, SerializedAs("participationRequirement"));
}

} // namespace VORN::Tarnox
