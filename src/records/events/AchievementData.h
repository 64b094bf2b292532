/*
 * Describes one achievement as the game data lists it, together with the type names that the code
 * knows. The names are the keys of the table in AchievementDefinition::Get, which supplies the
 * attributes when the data gives none. The Is... and similar queries all go through Has, so both
 * sources give their answers in the same way.
 */
#pragma once

#include "records/events/AchievementDefinition.h"
#include "records/events/AchievementTierData.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// A long-term goal with four tiers: bronze, silver, gold and diamond.
struct AchievementData {
    // These strings are compared exactly, case included, with Type and with the saved states, so
    // changing one cuts it off from existing data and progress.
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
    // Built in as SingleRun | KeepProgress, 4 + 32 = 36: collecting a tier leaves the count alone,
    // but a new run still resets it.
    static constexpr std::string_view MissionsSingleRun = "MissionsSingleRun";
    // The one built-in type that is time-based, so its goals are in seconds.
    static constexpr std::string_view SneakersActive = "SneakersActive";
    // Built in as SingleRun | Exact, 4 + 64 = 68.
    static constexpr std::string_view PickupCoinsSingleRun = "PickupCoinsSingleRun";
    static constexpr std::string_view TopRunBeatFriends = "TopRunBeatFriends";
    // This and DailyChallengeComplete have no entry in the built-in table, so they have attributes
    // only when the data sets them.
    static constexpr std::string_view DailyChallengeClaim = "DailyChallengeClaim";
    static constexpr std::string_view DailyChallengeComplete = "DailyChallengeComplete";

    std::string Type; ///< Required; its identity, also in the profile and text keys; an unknown type has no attributes.
    int Attributes = -1; ///< Bits of AchievementDefinition; -1 takes the type's built-in ones, other bits are ignored.
    std::vector<AchievementTierData> Tiers; ///< Required; bronze to diamond, in order. Only a save import reads them.

    // If `attribute` combines several bits, one match is enough. Bits in the data replace the
    // built-in ones instead of adding to them: SneakersActive is 4 + 8 = 12 by default, but with
    // Attributes at 4 it is no longer time-based.
    bool Has(int attribute) const;
    bool RequiresFacebook() const { return Has(AchievementDefinition::Facebook); }
    bool IsSingleRun() const { return Has(AchievementDefinition::SingleRun); }
    bool IsTimeBased() const { return Has(AchievementDefinition::TimeBased); }
    bool IsTrophy() const { return Has(AchievementDefinition::Trophy); }
    bool KeepsProgressBetweenTiers() const { return Has(AchievementDefinition::KeepProgress); }
    bool IsTrackedExactly() const { return Has(AchievementDefinition::Exact); }
};

} // namespace VORN::Tarnox
