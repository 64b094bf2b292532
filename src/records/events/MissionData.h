#pragma once

#include "records/economy/RewardItemData.h"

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
    MissionTarget Target = MissionTarget::None; ///< Required, by name; an unknown name is None.
    /// Names joined by ", ", or absent for None; one unknown name makes it None.
    MissionCondition Condition = MissionCondition::None;
    int Goal = 0; ///< Required; how many of the target, 0 or more.
};

} // namespace VORN::Tarnox
