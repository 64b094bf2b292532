/*
 * Turns game events into achievement progress. Initialize subscribes to the managers, channels and
 * current profile; the handlers translate each event into a type and an amount, and nearly all of
 * them end in UpdateAchievementProgress, which changes the progress, announces a reached tier and
 * saves as the caller asked. The type map shares its objects with the achievements manager and is
 * rebuilt when that manager reports an update, so handlers look achievements up by type each time.
 * Cleanup undoes the subscriptions and relies on the managers remembered by the last Initialize.
 */
#include "meta/events/achievements/AchievementSystem.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/events/EventChannelAchievement.h"
#include "meta/events/achievements/Achievement.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/missions/MissionTargetHelper.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/social/LeaderboardsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/TrophiesModel.h"
#include "records/events/WordHuntModel.h"

#include <cmath>

namespace VORN::Tarnox {
namespace {

using Save = AchievementSystem::AchievementSaveOption;
using Data = AchievementData;

} // namespace

void AchievementSystem::Initialize() {
    // Old subscriptions go first, while _managers still points at the managers they were made on.
    // Without this, a second Initialize would count each event twice.
    Cleanup();
    _managers = {.Profiles = &AppManagers::Profiles(),
                 .Achievements = &AppManagers::Achievements(),
                 .Missions = &AppManagers::Missions(),
                 .Rewards = &AppManagers::Rewards(),
                 .Badges = &AppManagers::InGameNotifications(),
                 .AdPlacements = &AppManagers::AdPlacements(),
                 .Characters = &AppManagers::Characters(),
                 .Boards = &AppManagers::Boards(),
                 .CharacterHunt = &AppManagers::CharacterHunt(),
                 .WordHunt = &AppManagers::WordHunt(),
                 .Leaderboards = &AppManagers::Leaderboards()};
    _managers.Missions->OnMissionCompleted.Add(this, &AchievementSystem::HandleMissionCompleted);
    _managers.WordHunt->OnWordHuntCompleted.Add(this, [this] {
        // The streak is set, not added, so the achievement follows the profile's value even when
        // that drops.
        if (const auto& profile = _managers.Profiles->Current)
            UpdateAchievementProgress(Data::CompleteDailyInRow, profile->WordHunt->CurrentStreak, true,
                                      Save::AlwaysSave);
    });
    _managers.CharacterHunt->OnCharacterHuntCompleted.Add(this, [this] {
        // Both updates skip saving so that the single SaveState after them writes the two
        // together.
        UpdateAchievementProgress(Data::ZodovsComplete, 1, false, Save::SkipSave);
        UpdateAchievementProgress(Data::ZodovsCompleteSingleEvent, 1, false, Save::SkipSave);
        _managers.Achievements->SaveState();
    });
    _managers.AdPlacements->OnDailyVideoWatched.Add(
        this, [this] { UpdateAchievementProgress(Data::WatchAdForKeys, 1, false, Save::AlwaysSave); });
    _managers.Achievements->AchievementsUpdated.Add(this, &AchievementSystem::HandleAchievementsUpdated);
    _managers.Boards->OnBoardAdded.Add(this, [this] {
        // Owned boards are recounted from the profile instead of adding 1, so a repeated event
        // cannot inflate the total. Characters and outfits below work the same way.
        if (const auto& profile = _managers.Profiles->Current)
            UpdateAchievementProgress(Data::OwnBoards, static_cast<int>(profile->Boards->OwnedBoards.size()), true,
                                      Save::AlwaysSave);
    });
    _managers.Characters->OnCharacterAdded.Add(this, [this] {
        if (const auto& profile = _managers.Profiles->Current)
            UpdateAchievementProgress(Data::OwnCharacters, profile->Characters->NumberOfOwnedCharacter(), true,
                                      Save::AlwaysSave);
    });
    _managers.Characters->OnOutfitAdded.Add(this, [this] {
        if (const auto& profile = _managers.Profiles->Current)
            UpdateAchievementProgress(Data::OwnOutfits, profile->Characters->NumberOfOwnedOutfits(), true,
                                      Save::AlwaysSave);
    });
    _managers.Leaderboards->CollectedCoinsFromFriend.Add(
        this, [this](int coins) { UpdateAchievementProgress(Data::CoinsFromFriends, coins, false, Save::AlwaysSave); });
    RewardsManager& rewards = *_managers.Rewards;
    rewards.MysteryBoxOpened.Add(
        this, [this] { UpdateAchievementProgress(Data::OpenMysteryBoxes, 1, false, Save::AlwaysSave); });
    rewards.SuperMysteryBoxOpened.Add(
        this, [this] { UpdateAchievementProgress(Data::OpenSuperMysteryBoxes, 1, false, Save::AlwaysSave); });
    rewards.JackpotAquired.Add(this, [this] { UpdateAchievementProgress(Data::Jackpots, 1, false, Save::AlwaysSave); });

    if (_runStarted)
        _runStarted->AddListener(this, &AchievementSystem::HandleRunStarted);
    if (_sneakersEnabled)
        _sneakersEnabled->AddListener(this, &AchievementSystem::HandleSneakersEnabled);
    if (_sneakersDisabled)
        _sneakersDisabled->AddListener(this, &AchievementSystem::HandleSneakersDisabled);
    if (_gameEndedRun)
        _gameEndedRun->AddListener(this, &AchievementSystem::HandleRunEnded);

    if (const Ref<SystemProvider> provider = SystemProvider::Instance())
        _missionTargetHelper = provider->GetSystem<MissionTargetHelper>();
    if (_missionTargetHelper) {
        _missionTargetHelper->TargetUpdate.Add(this, &AchievementSystem::HandleTargetUpdate);
        _missionTargetHelper->TargetReset.Add(this, &AchievementSystem::HandleTargetReset);
    }
    // The present profile is followed at once, and the load event moves the subscription to each
    // later one.
    ListenToProfile(_managers.Profiles->Current.get());
    _managers.Profiles->OnProfileLoaded.Add(this, [this](ProfileModel& profile) { ListenToProfile(&profile); });
    // Fills the type map now instead of waiting for the first update event; until it is filled,
    // every lookup returns null and progress is dropped.
    HandleAchievementsUpdated();
}

void AchievementSystem::Cleanup() {
    // Before the first Initialize no managers are known, so there is nothing to remove from them.
    if (_managers.Profiles) {
        const Managers& m = _managers;
        for (Detail::ListenerList* event : std::initializer_list<Detail::ListenerList*>{
                 &m.Missions->OnMissionCompleted, &m.WordHunt->OnWordHuntCompleted,
                 &m.CharacterHunt->OnCharacterHuntCompleted, &m.AdPlacements->OnDailyVideoWatched,
                 &m.Achievements->AchievementsUpdated, &m.Boards->OnBoardAdded, &m.Characters->OnCharacterAdded,
                 &m.Characters->OnOutfitAdded, &m.Leaderboards->CollectedCoinsFromFriend, &m.Rewards->MysteryBoxOpened,
                 &m.Rewards->SuperMysteryBoxOpened, &m.Rewards->JackpotAquired, &m.Profiles->OnProfileLoaded})
            event->RemoveAll(this);
    }
    for (const auto& channel : {_runStarted, _sneakersEnabled, _sneakersDisabled, _gameEndedRun})
        if (channel)
            channel->RemoveListeners(this);
    if (_missionTargetHelper) {
        _missionTargetHelper->TargetUpdate.RemoveAll(this);
        _missionTargetHelper->TargetReset.RemoveAll(this);
    }
    ListenToProfile(nullptr);
}

void AchievementSystem::ListenToProfile(ProfileModel* profile) {
    // The remembered profile is touched only while it is still the current one, because a replaced
    // profile may no longer exist. Testing _listenedProfile first also keeps the unset manager
    // pointer from being followed on the first Cleanup. When the same profile is loaded again,
    // removing before adding keeps a single listener.
    if (_listenedProfile && _managers.Profiles->Current.get() == _listenedProfile)
        _listenedProfile->Trophies->OnChanged.RemoveAll(this);
    _listenedProfile = profile;
    if (profile)
        profile->Trophies->OnChanged.Add(this, &AchievementSystem::HandleTrophiesChanged);
}

Shared<Achievement> AchievementSystem::TryGetAchievement(std::string_view type) const {
    const auto found = _achievements.find(type);
    return found == _achievements.end() ? nullptr : found->second;
}

void AchievementSystem::HandleAchievementsUpdated() {
    // The manager may have replaced its objects, so entries from before would collect progress
    // that nobody reads or saves.
    _achievements.clear();
    for (const Shared<Achievement>& achievement : _managers.Achievements->AllAchievements())
        _achievements[achievement->Type()] = achievement;
    const auto& profile = _managers.Profiles->Current;
    if (!profile)
        return;
    // Ownership counts are taken afresh from the profile, since items may have been gained without
    // an event reaching this system. Nothing is saved here; the values go out with the next save.
    UpdateAchievementProgress(Data::OwnCharacters, static_cast<int>(profile->Characters->OwnedCharacters.size()), true,
                              Save::SkipSave);
    UpdateAchievementProgress(Data::OwnOutfits, profile->Characters->NumberOfOwnedOutfits(), true, Save::SkipSave);
    UpdateAchievementProgress(Data::OwnBoards, static_cast<int>(profile->Boards->OwnedBoards.size()), true,
                              Save::SkipSave);
    // The single-event count starts over while the profile's hunt stands at index 0.
    if (profile->CharacterHunt->CurrentWordIndex == 0)
        ResetAchievementProgress(Data::ZodovsCompleteSingleEvent);
}

void AchievementSystem::HandleTrophiesChanged() {
    AchievementsManager& manager = *_managers.Achievements;
    // Each set is updated without saving; the ratios are refreshed and the state saved once after
    // the loop, however many sets there are.
    for (const Shared<TrophyData>& set : manager.GetTrophySets())
        if (set)
            UpdateAchievementProgress(set->Id, manager.GetTrophyAchievementProgress(set->Id), true, Save::SkipSave);
    manager.RefreshProgressRatios();
    manager.SaveState();
}

void AchievementSystem::HandleMissionCompleted() {
    UpdateAchievementProgress(Data::CompleteMissions, 1, false, Save::SaveIfComplete);
    // A mission finished during play counts twice, towards the total and towards the single-run
    // achievement. With no play state assigned, only the total grows.
    if (_isInPlayState && _isInPlayState->Value())
        UpdateAchievementProgress(Data::MissionsSingleRun, 1, false, Save::SaveIfComplete);
}

void AchievementSystem::HandleCollectTopRunReward(const std::string& bracket) {
    // A better bracket also earns the lesser ones: the champion bracket adds 1 to the champion,
    // rank 0, rank 1 and medal achievements, while the rank 1 bracket adds only to rank 1 and
    // medal. One save follows for all of them.
    const auto add = [this](std::string_view type) { UpdateAchievementProgress(type, 1, false, Save::SkipSave); };
    if (bracket != TopRunRankNoMedalAchievementBracket)
        add(Data::TopRunMedal);
    if (bracket == TopRunChampionAchievementBracket)
        add(Data::TopRunChampion);
    if (bracket == TopRunChampionAchievementBracket || bracket == TopRunRank0AchievementBracket)
        add(Data::TopRunRank0);
    if (bracket == TopRunChampionAchievementBracket || bracket == TopRunRank0AchievementBracket ||
        bracket == TopRunRank1AchievementBracket)
        add(Data::TopRunRank1);
    _managers.Achievements->SaveState();
}

void AchievementSystem::HandleRunStarted() {
    // Only the count of the run is cleared; Progress keeps the best run so far. Clearing the timer
    // as well means that a sneakers stretch left open by an earlier run is not counted.
    for (const auto& [type, achievement] : _achievements)
        if (achievement->IsSingleRun())
            achievement->SingleRunProgress = 0;
    _sneakersTimer = -1;
}

void AchievementSystem::HandleSneakersEnabled() {
    // The value -1 means that no stretch is being timed. Enabling again during a stretch keeps the
    // first start, so overlapping pickups count as one long stretch.
    if (_sneakersTimer == -1)
        _sneakersTimer = Time::Now();
}

void AchievementSystem::HandleSneakersDisabled() {
    // A disable without a matching enable, or a second one in a row, reports nothing.
    if (_sneakersTimer < 0)
        return;
    // Fractions are dropped for each stretch separately: two stretches of 12.9 seconds add 12 + 12
    // = 24.
    const int seconds = static_cast<int>(std::floor(Time::Now() - _sneakersTimer));
    _sneakersTimer = -1;
    UpdateAchievementProgress(Data::SneakersActive, seconds, false, Save::SaveIfComplete);
}

void AchievementSystem::HandleRunEnded() {
    // Exact goals are judged only now, because until the run ends the count can still pass the
    // goal. With goal 5, a run ending on 5 copies 5 into Progress and completes the tier; one
    // ending on 6 leaves Progress as it was.
    for (const auto& [type, achievement] : _achievements)
        if (achievement->IsTrackedExactly() && !achievement->IsAchievementCompleted() &&
            achievement->SingleRunProgress == achievement->Goal)
            achievement->Progress = achievement->SingleRunProgress;
    // This also writes the progress that SaveIfComplete updates left unsaved during the run.
    _managers.Achievements->SaveState();
}

void AchievementSystem::HandleTargetUpdate(MissionTarget target, int amount) {
    // Saving only when a tier is announced spares a write for each coin or bit of score. The daily
    // challenge cases ask for a save each time instead.
    const auto add = [this, amount](std::string_view type, Save save = Save::SaveIfComplete) {
        UpdateAchievementProgress(type, amount, false, save);
    };
    switch (target) {
    case MissionTarget::CollectScore:
        // Score feeds all three restricted achievements at once; breaking a restriction elsewhere
        // sets the matching count back to 0. For a single-run type, 300 points, a coin and 200
        // more points leave a run count of 200 and a best of at least 300.
        add(Data::ScoreNoCoinsSingleRun);
        add(Data::ScoreNoDodgeSingleRun);
        add(Data::ScoreSingleLane);
        break;
    case MissionTarget::DodgeBarriers: ResetAchievementProgress(Data::ScoreNoDodgeSingleRun); break;
    case MissionTarget::PickupCoins:
        add(Data::PickupCoinsSingleRun);
        ResetAchievementProgress(Data::ScoreNoCoinsSingleRun);
        break;
    case MissionTarget::PickupKeys: add(Data::PickupKeys); break;
    case MissionTarget::PickupPowerups: add(Data::PickupPowerups); break;
    case MissionTarget::DailyChallengeClaim: add(Data::DailyChallengeClaim, Save::AlwaysSave); break;
    case MissionTarget::DailyChallengeComplete: add(Data::DailyChallengeComplete, Save::AlwaysSave); break;
    default: break;
    }
}

void AchievementSystem::HandleTargetReset(MissionTarget target) {
    // Leaving the lane ends the stretch, so the single-lane score begins again from 0.
    if (target == MissionTarget::StayInLane)
        ResetAchievementProgress(Data::ScoreSingleLane);
}

void AchievementSystem::UpdateAchievementProgress(std::string_view type, int amount, bool setProgress,
                                                  AchievementSaveOption save) {
    const Shared<Achievement> achievement = TryGetAchievement(type);
    // Unknown types and fully collected achievements are ignored, and even AlwaysSave writes
    // nothing for them.
    if (!achievement || achievement->IsAchievementCompleted())
        return;
    Achievement& a = *achievement;
    if (a.IsSingleRun()) {
        a.SingleRunProgress = setProgress ? amount : a.SingleRunProgress + amount;
        // Progress holds the best run, so it never falls here: with a best of 40, a run count of
        // 35 leaves 40 and one of 45 raises it to 45. Exact types wait for HandleRunEnded.
        if (!a.IsTrackedExactly())
            a.Progress = std::max(a.Progress, a.SingleRunProgress);
    } else {
        a.Progress = setProgress ? amount : a.Progress + amount;
    }
    AchievementsManager& manager = *_managers.Achievements;
    // The ratio depends on Progress, so it is worked out after the change and before any listener
    // can read it.
    a.ProgressRatio = manager.GetProgressRatio(a);
    // Index of the highest tier reached, or -1 for none. With goals 10, 50, 200 and 500, progress
    // 10 gives 0 and progress 50 gives 1.
    const int reached = a.GetCurrentActiveTier() - 1;
    // NotifiedTier limits each tier to one announcement. Goal belongs to the tier still to be
    // collected, so reaching 50 is announced even while the reward for 10 waits.
    if (a.Progress >= a.Goal && a.NotifiedTier < reached && !a.IsTrackedExactly() && a.HasJustCompletedTier()) {
        // Recorded before the event and the save, so that a listener causing another update does
        // not announce the tier again and the saved state can include it.
        a.NotifiedTier = reached;
        if (_achievementComplete)
            _achievementComplete->Raise(achievement);
        if (save == Save::SaveIfComplete)
            manager.SaveState();
        _managers.Badges->AddOrUpdateNotification(a.NotificationPath(), UINotificationType::Generic, DateTime(), true);
    }
    // The two saving options exclude each other, so one update saves at most once here. After
    // SkipSave the caller decides when to write.
    if (save == Save::AlwaysSave)
        manager.SaveState();
}

void AchievementSystem::ResetAchievementProgress(std::string_view type) {
    const Shared<Achievement> achievement = TryGetAchievement(type);
    // For a single-run type only the current run's count is lost and the best stays; for other
    // types the progress itself goes back to 0.
    if (!achievement)
        return;
    (achievement->IsSingleRun() ? achievement->SingleRunProgress : achievement->Progress) = 0;
}

VORN_REFLECT(AchievementSystem, AssetSystem) {
    // Any of these may stay unset: each use tests for null first, and the events concerned then
    // simply go unheard or untold.
    FIELDS(_runStarted, _sneakersEnabled, _sneakersDisabled, _achievementComplete, _gameEndedRun, _isInPlayState);
}

} // namespace VORN::Tarnox
