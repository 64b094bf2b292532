#include "core/Reflect.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/TopRunGroup.h"
#include "records/challenges/TopRunModel.h"
#include "records/challenges/TopRunResult.h"
#include "records/economy/PromotionData.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarModel.h"
#include "records/events/MissionsModel.h"
#include "records/events/WordHuntModel.h"
#include "records/time/AppTime.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

#include <ostream>

// The commands that read what changes with the day: one line with the state of every feature that counts days or
// weeks, and the claim of the login calendar's gift as its screen makes it.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

/// As the game compares it with the device's clock: by its reading, whatever its kind. Game data's times are UTC
/// readings that stand for the same reading of the local clock.
std::string Local(DateTime time) {
    return time.ToString("yyyy'-'MM'-'dd'T'HH':'mm");
}

JsonValue Calendar() {
    CalendarManager& calendars = AppManagers::Calendars();
    const Shared<CalendarInstanceData> calendar = calendars.GetActiveCalendar();
    if (!calendar)
        return nullptr;
    JsonList statuses;
    for (const auto& day : calendar->DailyRewardStates)
        statuses.push_back(day ? static_cast<int>(day->Status) : -1);
    return JsonDict{{"id", calendar->CalendarID},
                    {"gift", calendars.GetDailyGiftIndex(*calendar)},
                    {"statuses", std::move(statuses)}};
}

JsonValue Challenge(std::string_view id) {
    const Shared<ChallengeInstanceData> instance = AppManagers::Challenges().GetChallenge(id);
    if (!instance)
        return nullptr;
    JsonList states, scores;
    for (const auto& tier : instance->RewardTiers) {
        states.push_back(static_cast<int>(tier->State));
        scores.push_back(tier->RequiredScore);
    }
    return JsonDict{{"start", Local(instance->StartDate)},
                    {"running", AppManagers::Challenges().IsRunning(*instance)},
                    {"score", instance->CurrentScore},
                    {"scores", std::move(scores)},
                    {"states", std::move(states)}};
}

JsonValue Season() {
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    if (!hunt || !hunt->Data)
        return nullptr;
    return JsonDict{{"id", hunt->ID()}, {"tokens", hunt->CurrentTokens()}, {"tier", hunt->CurrentTierIndex()}};
}

JsonValue TopRun(const ProfileModel& profile) {
    const Shared<TopRunGroup>& group = AppManagers::TopRun().ActiveTopRun;
    return JsonDict{{"score", profile.TopRun->CurrentScore},
                    {"start", group ? JsonValue(Local(group->start)) : JsonValue(nullptr)},
                    {"end", group ? JsonValue(Local(group->end)) : JsonValue(nullptr)}};
}

JsonList Missions(const ProfileModel& profile) {
    JsonList missions;
    for (const auto& mission : profile.Missions->ActiveMissions)
        missions.push_back(JsonDict{
            {"target", EnumName(mission->Target)}, {"progress", mission->Progress}, {"completed", mission->Completed}});
    return missions;
}

JsonList Offers() {
    JsonList offers;
    for (const auto& promotion : AppManagers::Shop().GetActivePromotions())
        if (promotion)
            offers.push_back(
                JsonDict{{"id", promotion->ID},
                         {"end", Local(SchedulerManager::GetTimeSlotStatus(promotion->TimeSlot()).EndTime)}});
    return offers;
}

/// Today's state of every timed feature, as one line.
void Timed(Line line) {
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    line.Out << JsonDict{{"today", Local(AppCore::Time().ClientTime()).substr(0, 10)},
                         {"time", Local(AppCore::Time().ClientTime())},
                         {"daily_challenge", Challenge(ChallengeManager::DailyChallengeId)},
                         {"calendar", Calendar()},
                         {"word", AppManagers::WordHunt().CurrentWord()},
                         {"word_letters", profile.WordHunt->CurrentLetterIndex},
                         {"season", Season()},
                         {"top_run", TopRun(profile)},
                         {"missions", Missions(profile)},
                         {"offers", Offers()},
                         {"daily_videos", profile.AdPlacement->TotalDailyCount}}
                    .Serialize()
             << std::endl;
}

/// Claims today's gift of the login calendar, as its screen's button does; fails when none waits.
void ClaimCalendar(Line) {
    CalendarManager& calendars = AppManagers::Calendars();
    const Shared<CalendarInstanceData> calendar = calendars.GetActiveCalendar();
    const int gift = calendar ? calendars.GetDailyGiftIndex(*calendar) : -1;
    if (gift < 0 || calendars.IsDailyGiftCollected(*calendar))
        throw DriveException("no calendar gift waits today");
    calendars.ClaimDailyGift(*calendar, gift, CalendarClaimMethod::Regular);
}

/// Quits the run as a player who gives up: pause, quit, no second chance, and past the new high score's screen when
/// the run made one, to the end screen.
void QuitRun(Line line) {
    Driver& game = line.Game;
    game.Tap("PauseButton");
    game.WaitForView("ui_pause_view");
    game.Frames(20);
    game.Tap("QuitButton");
    game.WaitForView("ui_dialog_window_popup_view");
    game.Frames(20);
    game.Tap("Negative");
    game.Frames(Driver::FramesPerSecond); // The new high score's screen comes over the end screen's first frames.
    constexpr std::string_view highScore = "ui_new_high_score_view", endRun = "ui_end_run_view";
    game.WaitUntil("the end screen", [&] { return game.IsViewReady(highScore) || game.IsViewReady(endRun); });
    if (game.IsViewReady(highScore)) {
        game.Frames(static_cast<int>(3.1 * Driver::FramesPerSecond));
        game.Tap("ContinueButton");
        game.WaitForView(endRun);
    }
}

/// Collects the finished Top Run week's medal, as the panel's result button does, and waits for the next group.
void CollectTopRun(Line line) {
    const Task<std::optional<TopRunResult>> collect = AppManagers::TopRun().CollectTopRunReward();
    line.Game.WaitUntil("the Top Run reward", [&] { return collect.IsCompleted(); });
    if (!collect.Result())
        throw DriveException("no Top Run reward waits");
}

/// Claims what an ended challenge still holds, as its card's Claim all does, so that the day's instance follows.
void ClaimChallenge(Line line) {
    ChallengeManager& challenges = AppManagers::Challenges();
    const Shared<ChallengeInstanceData> instance = challenges.GetChallenge(line.Words[0]);
    if (!instance || challenges.IsRunning(*instance) || !challenges.NeedsToClaimPreviousChallenge(instance))
        return;
    challenges.GetClaimAllRewards(instance);
    challenges.RemoveIfNeeded(instance);
}

/// Goes on past reward screens and closes popups, as a player would, until that view is on top and takes input.
void Settle(Line line) {
    Driver& game = line.Game;
    const std::string& target = line.Words[0];
    for (int step = 0; step < 30 && !game.IsViewReady(target); ++step) {
        game.Frames(Driver::FramesPerSecond);
        if (game.IsViewReady(target))
            return;
        if (game.IsViewReady("ui_get_single_reward_view")) {
            game.Frames(Driver::FramesPerSecond / 2);
            game.Tap("OkButton");
        } else if (game.IsViewReady("ui_get_character_view") || game.IsViewReady("ui_get_board_view")) {
            game.Frames(Driver::FramesPerSecond / 2);
            game.Tap("Continue");
        } else if (game.IsViewReady("ui_open_lootbox_view")) {
            game.Tap("Touch"); // The box opens, then shows each prize, then leaves.
        } else {
            game.Back();
        }
    }
    game.WaitForView(target);
}

const ScriptCommand commands[] = {
    {"timed", &Timed},
    {"settle VIEW", &Settle},
    {"claim-challenge ID", &ClaimChallenge},
    {"collect-top-run", &CollectTopRun},
    {"quit-run", &QuitRun},
    {"claim-calendar", &ClaimCalendar},
};

} // namespace
} // namespace VORN::Tarnox
