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
    MissionTarget Target = MissionTarget::None; ///< Required, by name; an unknown name is None. Nothing reads it yet.
    /// Names joined by ", ", or absent for None; one unknown name makes it None. Nothing reads it yet.
    MissionCondition Condition = MissionCondition::None;
    int Goal = 0; ///< Required; how many of the target, 0 or more. Nothing reads it yet.
};

struct MissionSetData {
    std::vector<MissionData> Missions; ///< Required, as "missionSet". Nothing reads it yet.
    Shared<RewardItemData> Reward;     ///< Null when the set grants nothing. Nothing reads it yet.
};

struct TargetIconMapping {
    MissionTarget Target = MissionTarget::None; ///< By name; None's icon is the fallback, and an unknown name is None.
    std::string Icon;                           ///< An image asset id; nothing reads it yet.
};

/// The game-data section "missions".
struct MissionsData {
    /// Required; played once each, in order. Their number plus 1 caps the mission score multiplier.
    std::vector<Shared<MissionSetData>> StorySets;
    /// Required; cycled for ever after those. Nothing reads them yet.
    std::vector<Shared<MissionSetData>> RepeatableSets;
    int SkipPriceMin = 0;                 ///< Coins, 0 or more, in the first set. Nothing reads it yet.
    int SkipPriceMax = 0;                 ///< Coins, 0 or more: the cap of the skip price. Nothing reads it yet.
    int SkipInflation = 0;                ///< Coins, 0 or more, added for each later set. Nothing reads it yet.
    std::vector<TargetIconMapping> Icons; ///< As "targetIconMapping"; a target listed twice gives the first.
    /// Hours between two offers to complete a mission with an ad. Nothing reads it yet.
    int CompletedMissionsAdsHoursInterval = 8;

    /// Empty for a target without an icon.
    std::string GetIconId(MissionTarget target) const;
    std::string GetFallbackIcon() const { return GetIconId(MissionTarget::None); }
};

} // namespace VORN::Tarnox
