/*
 * Adds the groups of parameters that run events have in common to an event that the caller has
 * already cleared. The helpers append and never clear, so a caller can put its own parameters
 * between them. The caller also picks the scope by passing the stats group of one segment or of
 * the whole game.
 */
#include "runner/analytics/RunEventParameters.h"

#include "core/Text.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/UserStatsModel.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox::RunEventParameters {

const ProfileModel& Profile() {
    // Dereferenced without a test, so a profile must be current. Fetch it anew rather than keep
    // the reference, as the current profile can change.
    return *AppManagers::Profiles().Current;
}

// The stretches that the segment's event and the game's have in common.

void AddLength(AnalyticsDataEvent& event, int runNumber, const RunStatsGroup& stats) {
    // The game number comes from the profile, not from the stats. Run time is cut to whole
    // seconds: 75.9 is sent as 75.
    event.AddParameter(Keys::GameNumber, Profile().Stats->CurrentRun())
        .AddParameter(Keys::RunNumber, runNumber)
        .AddParameter("run_time", FloorToInt(stats.RunTime));
}

void AddItems(AnalyticsDataEvent& event, const RunStatsGroup& stats) {
    event.AddParameter("hoverboards_used", stats.HoverboardsUsed)
        .AddParameter("hoverboard_hits", stats.HoverboardHits)
        .AddParameter("headstarts_used", stats.HeadstartsUsed)
        .AddParameter("score_boosters_used", stats.ScoreBoostersUsed)
        .AddParameter("coins_collected", stats.CoinsCollected)
        .AddParameter("keys_collected", stats.KeysCollected)
        .AddParameter("boxes_collected", stats.BoxesCollected)
        .AddParameter("tokens_collected", stats.TokensCollected);
}

void AddResult(AnalyticsDataEvent& event, const RunStatsGroup& stats) {
    // double_coin is looked up in the profile now and is not part of the stats.
    event.AddParameter("score", stats.Points)
        .AddParameter("letters_collected", stats.LettersCollected)
        .AddParameter("stumbles", stats.StumbleCount)
        .AddParameter("double_coin", Profile().Upgrades->HasModifierFor("doubleCoins"))
        .AddParameter("run_speed", stats.RunSpeed);
}

AnalyticsDataEvent& AddSetting(AnalyticsDataEvent& event, const RunStats& runStats) {
    // Takes the whole RunStats because the active challenge sets are kept there, outside the stats
    // groups. Returning the event lets a caller end with this call.
    return event.AddParameter(Keys::SelectedCity, ThemeSystem::Instance().CurrentCity())
        .AddParameter("challenge_sets_active", runStats.ChallengeSetsActive)
        .AddParameter(Keys::SeasonId, AppManagers::SeasonHunt().GetSeasonIdIfExists());
}

} // namespace VORN::Tarnox::RunEventParameters
