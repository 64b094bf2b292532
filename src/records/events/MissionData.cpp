/*
 * Names the mission targets and maps a mission's target, condition and goal to JSON, the first two
 * as text.
 */
#include "records/events/MissionData.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

// These names must match the enumerators letter for letter, as game data uses them. The profile
// stores numbers, so a new target belongs at the end: one placed before Jump, now 12, would take
// over the saved 12 and shift those after it.
VORN_ENUM(MissionTarget, None, BeatHighScore, BuyMysteryBox, BoardTrain, CollectCoins, CollectHeadstarts,
          CollectHoverboards, CollectKeys, CollectScore, CollectScoreBoosters, CompleteWords, DodgeBarriers, Jump,
          JumpTrains, LoseBefore, PickupCoins, PickupJetpacks, PickupKeys, PickupMagnets, PickupMysteryBoxes,
          PickupPogoSticks, PickupPowerups, PickupScoreMultiplers, PickupSneakers, PickupWordTokens, Roll, SkipMissions,
          SpendCoins, SpendHeadstarts, SpendHoverboards, SpendKeys, SpendScoreBoosters, StayInLane, StumbleIntoBarriers,
          StumbleIntoBushes, StumbleIntoLights, StumbleIntoTrains, DailyChallengeClaim, DailyChallengeComplete);

VORN_REFLECT(MissionData) {
    FIELD(Target, SerializedAs("target"), RequiredAttribute(), EnumAsString());
    FIELD(Condition, SerializedAs("condition"), EnumAsString());
    FIELD(Goal, SerializedAs("goal"), RequiredAttribute(), MinimumValueAttribute(0));
}

} // namespace VORN::Tarnox
