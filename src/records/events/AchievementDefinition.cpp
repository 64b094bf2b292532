/*
 * Holds the built-in attributes of the known achievement types and looks them up by name.
 * AchievementData::Has comes here when the data leaves Attributes at -1. The table takes its names
 * from AchievementData's constants, so both use one spelling.
 */
#include "records/events/AchievementDefinition.h"

#include "records/events/AchievementData.h"

#include <algorithm>

namespace VORN::Tarnox {

const AchievementDefinition* AchievementDefinition::Get(std::string_view id) {
    // Being static, the table outlives the call: the returned pointer stays valid and the caller
    // frees nothing. Attributes are joined with |, so Facebook | KeepProgress is 2 + 32 = 34. None
    // marks a type that is known but has no attributes; for Has that gives the same answer as a
    // type that is absent.
    static constexpr AchievementDefinition Known[] = {
        {AchievementData::TrophySet1, Trophy},
        {AchievementData::TrophySet2, Trophy},
        {AchievementData::CoinsFromFriends, Facebook | KeepProgress},
        {AchievementData::OwnCharacters, KeepProgress},
        {AchievementData::CompleteMissions, KeepProgress},
        {AchievementData::CompleteDailyInRow, KeepProgress},
        {AchievementData::OwnBoards, KeepProgress},
        {AchievementData::TopRunMedal, KeepProgress},
        {AchievementData::OwnOutfits, KeepProgress},
        {AchievementData::TopRunRank1, KeepProgress},
        {AchievementData::Jackpots, KeepProgress},
        {AchievementData::TopRunRank0, KeepProgress},
        {AchievementData::TopRunChampion, KeepProgress},
        {AchievementData::PickupPowerups, None},
        {AchievementData::PickupKeys, None},
        {AchievementData::OpenMysteryBoxes, None},
        {AchievementData::ZodovsComplete, None},
        {AchievementData::ZodovsCompleteSingleEvent, None},
        {AchievementData::OpenSuperMysteryBoxes, None},
        {AchievementData::WatchAdForKeys, None},
        {AchievementData::ScoreNoCoinsSingleRun, SingleRun},
        {AchievementData::ScoreNoDodgeSingleRun, SingleRun},
        {AchievementData::ScoreSingleLane, SingleRun},
        {AchievementData::MissionsSingleRun, SingleRun | KeepProgress},
        {AchievementData::SneakersActive, SingleRun | TimeBased},
        {AchievementData::PickupCoinsSingleRun, SingleRun | Exact},
        {AchievementData::TopRunBeatFriends, Facebook},
    };
    const auto* found = std::ranges::find(Known, id, &AchievementDefinition::StringId);
    // A failed search yields the end of the array, which must not be read, so it is turned into
    // null for callers to test.
    return found == std::end(Known) ? nullptr : found;
}

} // namespace VORN::Tarnox
