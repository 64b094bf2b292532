/*
 * Builds the events of a game's course: its start, the end of a segment, an offered revive and the
 * end of the game. The two end events are put together from the same helpers and differ in the
 * stats group they pass, the current segment or the totals, and in a few parameters of their own.
 * The Configure methods clear the event first and the helpers only append, so that order must be
 * kept. The start and end events read the current profile and need one to be active.
 */
#include "runner/analytics/RunEvents.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/common/SystemProvider.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/powers/ReviveChoiceInfo.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/UserStatsModel.h"
#include "runner/powers/boards/HoverboardSystem.h"
#include "runner/session/Hoverboard.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {
namespace {

using Keys = AnalyticsDataEvent::Keys;

const ProfileModel& Profile() {
    // A missing profile is not tested for here, so callers must make sure that one is current.
    return *AppManagers::Profiles().Current;
}

// The stretches that the segment's event and the game's have in common.

void AddLength(AnalyticsDataEvent& event, int runNumber, const RunStatsGroup& stats) {
    // Both end events get their game number here, from the profile's run counter, so they must be
    // configured before that counter moves on to the next game.
    event.AddParameter(Keys::GameNumber, Profile().Stats->CurrentRun())
        .AddParameter(Keys::RunNumber, runNumber)
        .AddParameter("run_time", FloorToInt(stats.RunTime));
}

void AddItems(AnalyticsDataEvent& event, const RunStatsGroup& stats) {
    // Plain counters from the group passed in; a new counter added here shows up in both the
    // segment's and the game's event.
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
    // The coin doubler is taken from the profile's upgrades at this moment, whereas the other
    // values were gathered in the stats.
    event.AddParameter("score", stats.Points)
        .AddParameter("letters_collected", stats.LettersCollected)
        .AddParameter("stumbles", stats.StumbleCount)
        .AddParameter("double_coin", Profile().Upgrades->HasModifierFor("doubleCoins"))
        .AddParameter("run_speed", stats.RunSpeed);
}

AnalyticsDataEvent& AddSetting(AnalyticsDataEvent& event, const RunStats& runStats) {
    // City and season come from their managers during the call, so a theme switched before the
    // event is built would be reported in place of the one played.
    return event.AddParameter(Keys::SelectedCity, ThemeSystem::Instance().CurrentCity())
        .AddParameter("challenge_sets_active", runStats.ChallengeSetsActive)
        .AddParameter(Keys::SeasonId, AppManagers::SeasonHunt().GetSeasonIdIfExists());
}

/// The power types of the board that the run will use, joined by ",".
std::string SelectedBoardPowers() {
    const Ref<SystemProvider> systems = SystemProvider::Instance();
    // Without a provider there is no system to ask, and the null falls through to the test below.
    const Ref<HoverboardSystem> boards = systems ? systems->GetSystem<HoverboardSystem>() : nullptr;
    if (!boards || !boards->SelectedHoverboard)
        return {};
    // An empty text so far means that no name has been added, which keeps a leading comma out: A,
    // B and C give "A,B,C".
    std::string names;
    for (const HoverboardPower& power : boards->SelectedHoverboard->Powers)
        names += (names.empty() ? "" : ",") + EnumName(power.PowerType);
    return names;
}

} // namespace

AnalyticsDataEvent& GameStartedEvent::Configure(const RunStats& runStats) {
    const CharacterOutfitIdentifier character = CharactersManager::SelectedCharacter();
    const ScoreMultiplierManager& multipliers = AppManagers::ScoreMultiplier();
    // The board's name comes from BoardsManager, but its powers come from HoverboardSystem, so
    // both must have the same selection by now for the two parameters to agree.
    Clear()
        .AddParameter(Keys::GameNumber, Profile().Stats->CurrentRun())
        .AddParameter(Keys::SelectedCity, ThemeSystem::Instance().CurrentCity())
        .AddParameter("character", character.Character)
        .AddParameter("character_outfit", Replace(character.Outfit, "Outfit", ""))
        .AddParameter("board", BoardsManager::SelectedBoard());
    // The chain is broken here so that board_ability can be skipped when there are no powers.
    if (const std::string powers = SelectedBoardPowers(); !powers.empty())
        AddParameter("board_ability", powers);
    return AddParameter("score_multiplier", multipliers.BaseMultiplier())
        .AddParameter("additional_score_multipliers", multipliers.TemporaryBaseMultipliers())
        .AddParameter("challenge_sets_active", runStats.ChallengeSetsActive)
        .AddParameter(Keys::SeasonId, AppManagers::SeasonHunt().GetSeasonIdIfExists());
}

AnalyticsDataEvent& RunFinishedEvent::Configure(RunEndedReason endedReason, const RunStats& runStats) {
    // Only this segment's figures are used below; the running totals are left for the game's own
    // event.
    const RunStatsGroup& segment = runStats.CurrentRunStats;
    AddLength(Clear(), runStats.RunNumber, segment);
    AddParameter("end_reason", endedReason);
    AddItems(*this, segment);
    AddResult(*this, segment);
    // Rounded to the nearest whole number, unlike the run time, which is cut: 59.7 is sent as 60
    // here but as 59 there.
    AddParameter("avg_fps", RoundToInt(segment.AvgFps));
    return AddSetting(*this, runStats);
}

AnalyticsDataEvent& GameEndedEvent::Configure(const RunStats& runStats) {
    // The length, items and result all use the totals, while the run number is the one the stats
    // hold when the game ends.
    AddLength(Clear(), runStats.RunNumber, runStats.TotalRunStats);
    AddItems(*this, runStats.TotalRunStats);
    AddParameter("key_revives", runStats.TotalKeyRevives).AddParameter("ad_revives", runStats.TotalAdRevives);
    AddResult(*this, runStats.TotalRunStats);
    return AddSetting(*this, runStats);
}

AnalyticsDataEvent& ReviveOfferedEvent::Configure(const ReviveChoiceInfo& choiceInfo, int currentGameNumber,
                                                  int runNumber, bool hasReviveHint, std::string_view reviveHintType,
                                                  int64_t reviveHintValue) {
    // The hint's type arrives as text and is passed on unchanged. The item count and the joined
    // bundle id are both made from the same list, so they agree.
    return Clear()
        .AddParameter(Keys::GameNumber, currentGameNumber)
        .AddParameter(Keys::RunNumber, runNumber)
        .AddParameter("revived", ToText(choiceInfo.Revived))
        .AddParameter("revive_choice", choiceInfo.Choice)
        .AddParameter("key_revive_offered", ToText(choiceInfo.KeyReviveOffered))
        .AddParameter("ad_revive_offered", ToText(choiceInfo.AdReviveOffered))
        .AddParameter("bonus_revive_offered", ToText(choiceInfo.BonusReviveOffered))
        .AddParameter("communication_offered", hasReviveHint)
        .AddParameter("communication_type", reviveHintType)
        .AddParameter("communication_value", reviveHintValue)
        .AddParameter("revival_bonus", choiceInfo.BonusReviveId)
        .AddParameter("bonus_number", choiceInfo.ChoiceNumber)
        .AddParameter("bonus_item_count", choiceInfo.AllBonusItems.size())
        .AddParameter("bundle_id", Join(choiceInfo.AllBonusItems, "_"));
}

// The reasons are listed by hand, so a value added to RunEndedReason must be added here as well.
VORN_ENUM(RunEndedReason, None, Hit, Stumble, Leave, Quit);

} // namespace VORN::Tarnox
