#pragma once

#include "records/economy/RewardItemData.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The built-in attributes of a known achievement type.
struct AchievementDefinition {
    static constexpr int None = 0;
    static constexpr int Facebook = 2;      ///< Needs social rewards to be allowed, and a connection.
    static constexpr int SingleRun = 4;     ///< Reset at each run's start.
    static constexpr int TimeBased = 8;     ///< The goal is in seconds, shown as minutes.
    static constexpr int Trophy = 16;       ///< Follows the trophy set that has the type as its id.
    static constexpr int KeepProgress = 32; ///< Collecting a tier does not reset the progress.
    static constexpr int Exact = 64;        ///< A run's count must equal the goal.

    std::string_view StringId;
    int Attributes = None;

    /// Null for a type without one.
    static const AchievementDefinition* Get(std::string_view id);
};

struct AchievementTierData {
    int Goal = 0; ///< Required; a count, or seconds for a time-based type; 0 or more. Only a save import reads it.
    Shared<RewardItemData> Reward; ///< Required; for collecting the tier. Nothing reads it yet.
};

/// A long-term goal with four tiers: bronze, silver, gold and diamond.
struct AchievementData {
    static constexpr std::string_view TrophySet1 = "TrophySet1";
    static constexpr std::string_view TrophySet2 = "TrophySet2";
    static constexpr std::string_view CoinsFromFriends = "CoinsFromFriends";
    static constexpr std::string_view OwnCharacters = "OwnCharacters";
    static constexpr std::string_view CompleteMissions = "CompleteMissions";
    static constexpr std::string_view CompleteDailyInRow = "CompleteDailyInRow";
    static constexpr std::string_view OwnBoards = "OwnBoards";
    static constexpr std::string_view TopRunMedal = "TopRunMedal";
    static constexpr std::string_view OwnOutfits = "OwnOutfits";
    static constexpr std::string_view TopRunRank1 = "TopRunRank1";
    static constexpr std::string_view Jackpots = "Jackpots";
    static constexpr std::string_view TopRunRank0 = "TopRunRank0";
    static constexpr std::string_view TopRunChampion = "TopRunChampion";
    static constexpr std::string_view PickupPowerups = "PickupPowerups";
    static constexpr std::string_view PickupKeys = "PickupKeys";
    static constexpr std::string_view OpenMysteryBoxes = "OpenMysteryBoxes";
    static constexpr std::string_view ZodovsComplete = "ZodovsComplete";
    static constexpr std::string_view ZodovsCompleteSingleEvent = "ZodovsCompleteSingleEvent";
    static constexpr std::string_view OpenSuperMysteryBoxes = "OpenSuperMysteryBoxes";
    static constexpr std::string_view WatchAdForKeys = "WatchAdForKeys";
    static constexpr std::string_view ScoreNoCoinsSingleRun = "ScoreNoCoinsSingleRun";
    static constexpr std::string_view ScoreNoDodgeSingleRun = "ScoreNoDodgeSingleRun";
    static constexpr std::string_view ScoreSingleLane = "ScoreSingleLane";
    static constexpr std::string_view MissionsSingleRun = "MissionsSingleRun";
    static constexpr std::string_view SneakersActive = "SneakersActive";
    static constexpr std::string_view PickupCoinsSingleRun = "PickupCoinsSingleRun";
    static constexpr std::string_view TopRunBeatFriends = "TopRunBeatFriends";
    static constexpr std::string_view DailyChallengeClaim = "DailyChallengeClaim";
    static constexpr std::string_view DailyChallengeComplete = "DailyChallengeComplete";

    std::string Type; ///< Required; its identity, also in the profile and text keys; an unknown type has no attributes.
    int Attributes = -1; ///< Bits of AchievementDefinition; -1 takes the type's built-in ones, other bits are ignored.
    std::vector<AchievementTierData> Tiers; ///< Required; bronze to diamond, in order. Only a save import reads them.

    bool Has(int attribute) const;
    bool RequiresFacebook() const { return Has(AchievementDefinition::Facebook); }
    bool IsSingleRun() const { return Has(AchievementDefinition::SingleRun); }
    bool IsTimeBased() const { return Has(AchievementDefinition::TimeBased); }
    bool IsTrophy() const { return Has(AchievementDefinition::Trophy); }
    bool KeepsProgressBetweenTiers() const { return Has(AchievementDefinition::KeepProgress); }
    bool IsTrackedExactly() const { return Has(AchievementDefinition::Exact); }
};

/// The game-data section "achievements".
struct AchievementDataCollection {
    std::vector<Shared<AchievementData>> Achievements; ///< Required; of a type listed twice the first is found.

    Shared<AchievementData> GetData(std::string_view achievementType) const;
};

/// A set of collectable trophies.
struct TrophyData {
    std::string Id; ///< What a trophy loot entry names; an entry naming no set can never be drawn.
    /// The ids of its trophies; a draw grants one the player lacks, and an entry whose set is complete is not drawn.
    std::vector<std::string> Targets;
};

/// The game-data section "trophies".
struct TrophyDataCollection {
    std::vector<Shared<TrophyData>> Sets; ///< Of an id listed twice the first is found.

    Shared<TrophyData> GetDataById(std::string_view id) const;
};

} // namespace VORN::Tarnox
