#pragma once

#include "records/economy/RewardItemData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// What a mission counts. The profile stores the numbers; game data and text keys use the names as spelt here.
enum class MissionTarget {
    None,
    BeatHighScore,
    BuyMysteryBox,
    BoardTrain,
    CollectCoins,
    CollectHeadstarts,
    CollectHoverboards,
    CollectKeys,
    CollectScore,
    CollectScoreBoosters,
    CompleteWords,
    DodgeBarriers,
    Jump,
    JumpTrains,
    LoseBefore,
    PickupCoins,
    PickupJetpacks,
    PickupKeys,
    PickupMagnets,
    PickupMysteryBoxes,
    PickupPogoSticks,
    PickupPowerups,
    PickupScoreMultiplers,
    PickupSneakers,
    PickupWordTokens,
    Roll,
    SkipMissions,
    SpendCoins,
    SpendHeadstarts,
    SpendHoverboards,
    SpendKeys,
    SpendScoreBoosters,
    StayInLane,
    StumbleIntoBarriers,
    StumbleIntoBushes,
    StumbleIntoLights,
    StumbleIntoTrains,
    DailyChallengeClaim,
    DailyChallengeComplete,
};

/// When a mission counts. These are bits.
enum class MissionCondition {
    None = 0,
    Exactly = 1 << 0,
    SingleRun = 1 << 1,
    OnLeftLane = 1 << 2,
    OnMiddleLane = 1 << 3,
    OnRightLane = 1 << 4,
    WithJetpack = 1 << 5,
    WithMagnet = 1 << 6,
    WithPogoStick = 1 << 7,
    WithSneakers = 1 << 8,
    WithScoreBooster = 1 << 9,
    WithoutCoins = 1 << 10,
    WithoutJumps = 1 << 11,
    WithoutRolls = 1 << 12,
    WithoutPowerups = 1 << 13,
    WithoutScoreBooster = 1 << 14,
    WhileInAir = 1 << 15,
};

struct MissionData {
    MissionTarget Target = MissionTarget::None;
    MissionCondition Condition = MissionCondition::None;
    int Goal = 0;
};

struct MissionSetData {
    std::vector<MissionData> Missions;
    Shared<RewardItemData> Reward; ///< Null when the set grants nothing.
};

struct TargetIconMapping {
    MissionTarget Target = MissionTarget::None;
    std::string Icon;
};

/// The game-data section "missions".
struct MissionsData {
    std::vector<Shared<MissionSetData>> StorySets;      ///< Played once each, in order.
    std::vector<Shared<MissionSetData>> RepeatableSets; ///< Cycled for ever after those.
    int SkipPriceMin = 0;                               ///< Coins, in the first set.
    int SkipPriceMax = 0;
    int SkipInflation = 0; ///< Coins added for each later set.
    std::vector<TargetIconMapping> Icons;
    int CompletedMissionsAdsHoursInterval = 8; ///< Between two offers to complete a mission with an ad.

    /// Empty for a target without an icon.
    std::string GetIconId(MissionTarget target) const;
    std::string GetFallbackIcon() const { return GetIconId(MissionTarget::None); }
};

} // namespace VORN::Tarnox
