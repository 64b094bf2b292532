#include "records/events/MissionsData.h"

#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

#include <algorithm>

namespace VORN::Tarnox {

std::string MissionsData::GetIconId(MissionTarget target) const {
    const auto mapping = std::ranges::find(Icons, target, &TargetIconMapping::Target);
    return mapping == Icons.end() ? std::string() : mapping->Icon;
}

VORN_ENUM(MissionTarget, None, BeatHighScore, BuyMysteryBox, BoardTrain, CollectCoins, CollectHeadstarts,
          CollectHoverboards, CollectKeys, CollectScore, CollectScoreBoosters, CompleteWords, DodgeBarriers, Jump,
          JumpTrains, LoseBefore, PickupCoins, PickupJetpacks, PickupKeys, PickupMagnets, PickupMysteryBoxes,
          PickupPogoSticks, PickupPowerups, PickupScoreMultiplers, PickupSneakers, PickupWordTokens, Roll, SkipMissions,
          SpendCoins, SpendHeadstarts, SpendHoverboards, SpendKeys, SpendScoreBoosters, StayInLane, StumbleIntoBarriers,
          StumbleIntoBushes, StumbleIntoLights, StumbleIntoTrains, DailyChallengeClaim, DailyChallengeComplete);
VORN_FLAGS(MissionCondition, None, Exactly, SingleRun, OnLeftLane, OnMiddleLane, OnRightLane, WithJetpack, WithMagnet,
           WithPogoStick, WithSneakers, WithScoreBooster, WithoutCoins, WithoutJumps, WithoutRolls, WithoutPowerups,
           WithoutScoreBooster, WhileInAir);

VORN_REFLECT(MissionData) {
    FIELD(Target, SerializedAs("target"), RequiredAttribute(), EnumAsString());
    FIELD(Condition, SerializedAs("condition"), EnumAsString());
    FIELD(Goal, SerializedAs("goal"), RequiredAttribute(), MinimumValueAttribute(0));
}

VORN_REFLECT(MissionSetData) {
    FIELD(Missions, SerializedAs("missionSet"), RequiredAttribute());
    FIELD(Reward, SerializedAs("reward"));
}

VORN_REFLECT(TargetIconMapping) {
    FIELD(Target, SerializedAs("target"), EnumAsString());
    FIELD(Icon, SerializedAs("icon"));
}

VORN_REFLECT(MissionsData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(StorySets, SerializedAs("story"), RequiredAttribute());
    FIELD(RepeatableSets, SerializedAs("repeatable"), RequiredAttribute());
    FIELD(SkipPriceMin, SerializedAs("skipPriceMin"), MinimumValueAttribute(0));
    FIELD(SkipPriceMax, SerializedAs("skipPriceMax"), MinimumValueAttribute(0));
    FIELD(SkipInflation, SerializedAs("skipInflation"), MinimumValueAttribute(0));
    FIELD(Icons, SerializedAs("targetIconMapping"));
    FIELD(CompletedMissionsAdsHoursInterval, SerializedAs("completedMissionsAdsHoursInterval"));
}

} // namespace VORN::Tarnox
