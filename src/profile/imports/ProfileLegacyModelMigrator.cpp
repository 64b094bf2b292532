/*
 * Turns the parsed old save into a current profile. From(ProfileLegacy) converts the nested state
 * through the other From, or starts from a blank profile, and then adds consent, settings and the
 * few values stored beside the state. From(ProfileLegacyState) fills the profile in three passes
 * that write to separate models. Plain values are copied across; wallet, boards, characters and
 * season hunt are rebuilt in their V1 shape and upgraded by the model migrators. The dates of the
 * two hunts depend on the clock and the running events at the time of the call.
 */
#include "profile/imports/ProfileLegacyModelMigrator.h"

#include "core/Guid.h"
#include "platform/Preferences.h"
#include "profile/ProfileEventsState.h"
#include "profile/imports/ProfileImports.h"
#include "profile/imports/ProfileLegacy.h"
#include "profile/imports/ProfileLegacyAchievements.h"
#include "profile/imports/ProfileLegacyBreadcrumbNotifications.h"
#include "profile/imports/ProfileLegacyCharacterHunt.h"
#include "profile/imports/ProfileLegacyDataConsent.h"
#include "profile/imports/ProfileLegacyFreeContent.h"
#include "profile/imports/ProfileLegacyMissions.h"
#include "profile/imports/ProfileLegacyState.h"
#include "profile/imports/ProfileLegacyTopRun.h"
#include "profile/imports/ProfileLegacyTutorial.h"
#include "profile/imports/ProfileLegacyWordHunt.h"
#include "profile/versioning/ModelMigrators.h"
#include "records/AppCore.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/app/RateAppModel.h"
#include "records/challenges/TopRunModel.h"
#include "records/crew/BoardsInventoryModelV1.h"
#include "records/crew/CharactersInventoryModelV1.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/economy/ShopModel.h"
#include "records/economy/WalletModelV1.h"
#include "records/events/AchievementState.h"
#include "records/events/AchievementsModel.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/SeasonHuntModelV1.h"
#include "records/events/TrophiesModel.h"
#include "records/events/WordHuntModel.h"
#include "records/menus/UISeenModel.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/CloudSyncModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/SettingsModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/TutorialModel.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {
namespace {

/// By the number that the old file stored.
constexpr std::array AchievementIds = {"TrophySet1",
                                       "TrophySet2",
                                       "CoinsFromFriends",
                                       "OwnCharacters",
                                       "CompleteMissions",
                                       "CompleteDailyInRow",
                                       "OwnBoards",
                                       "TopRunMedal",
                                       "PickupPowerups",
                                       "OwnOutfits",
                                       "ScoreNoCoinsSingleRun",
                                       "MissionsSingleRun",
                                       "TopRunRank1",
                                       "SneakersActive",
                                       "PickupCoinsSingleRun",
                                       "PickupKeys",
                                       "OpenMysteryBoxes",
                                       "TopRunBeatFriends",
                                       "ScoreNoDodgeSingleRun",
                                       "ZodovsComplete",
                                       "ZodovsCompleteSingleEvent",
                                       "Jackpots",
                                       "OpenSuperMysteryBoxes",
                                       "TopRunRank0",
                                       "ScoreSingleLane",
                                       "WatchAdForKeys"};

void Apply(const ProfileLegacyDataConsent& old, DataConsentModel& consent) {
    consent.Consent = old.Consent;
    consent.Age = old.Age;
    consent.RegistrationDate = old.RegistrationDate;
    // A stored age wins over the birth date. With neither, the age stays 0 beside the old
    // registration date.
    if (old.Age != 0 || old.BirthYear <= 0)
        return;
    // The model adds the years since its registration, so an age as of today must be registered today.
    const DateTime today = AppCore::Time().ClientToday();
    // A birthday in the current month counts as still to come, since the day is not stored. In
    // June 2024, a birth in June 2010 gives 2024 - 2010 - 1 = 13, and one in May 2010 gives 14.
    consent.Age = today.Year() - old.BirthYear - (old.BirthMonth >= today.Month() ? 1 : 0);
    consent.RegistrationDate = today;
}

void Apply(const ProfileLegacyMissions& old, MissionsModel& missions) {
    missions.CurrentMissionSet = old.CurrentMissionSet;
    missions.MissionSetLastAdsCheckUpdateTime = old.CurrentCompleteWithAdsMissionSetAt;
    missions.CurrentSkipWithAdsMission = old.CurrentSkipWithAdsMission;
    for (const auto& mission : old.ActiveMissions) {
        // Null entries are dropped. For the rest, progress so far counts as claimed: a mission at
        // 40 starts with 40 claimed.
        if (mission)
            missions.ActiveMissions.emplace_back(mission)->ClaimedProgress = mission->Progress;
    }
}

void Apply(const ProfileLegacyAchievements& old, AchievementsModel& model) {
    // The members are unpacked by position and are all ints, so reordering them in the struct
    // would swap values without a compile error.
    for (const auto& [type, progress, tier] : old.Achievements) {
        // The stored number is an index into AchievementIds. A negative one, or one past the last
        // index, 25, is dropped, which keeps the lookup in bounds. Inserting or reordering ids
        // would hand old progress to the wrong achievement.
        if (type >= 0 && type < std::ssize(AchievementIds))
            model.Achievements.push_back(New<AchievementState>(AchievementState{AchievementIds[type], progress, tier}));
    }
}

void Apply(const ProfileLegacyTopRun& old, TopRunModel& topRun) {
    topRun.CurrentCountry = old.CurrentCountry;
    topRun.NextCountry = old.NextCountry;
    topRun.CurrentScore = old.CurrentScore;
    topRun.HasUnclaimedReward = old.HasUnclaimedTopRunReward;
}

void Apply(const ProfileLegacyWordHunt& old, WordHuntModel& hunt, int currentWordIndex) {
    // One word stands for one day. The cast comes before the subtraction, so the difference is
    // taken in double and cannot overflow an int.
    const double days = static_cast<double>(old.LastCheckedWordIndex) - currentWordIndex;
    // Last checked at word 10 with word 12 current gives -2, two days ago; equal indexes give
    // today. An index ahead of the current one would give a future date, so it becomes yesterday.
    hunt.LastCheckedDate = AppCore::Time().ClientToday().AddDays(days <= 0 ? days : -1);
    hunt.CurrentStreak = old.CurrentStreak;
    hunt.CurrentLetterIndex = old.CurrentLetterIndex;
}

/// The old save counted occurrences of the hunt's event. While the one it names is happening, its first day keeps
/// the progress when the event is next applied; otherwise the hunt starts afresh then.
void Apply(const ProfileLegacyCharacterHunt& old, CharacterHuntModel& hunt, const TimeSlotStatus& event) {
    if (event.Happening && event.Occurrence == old.CurrentOccurrence)
        hunt.CurrentEventStart = event.StartTime.Date();
    // The progress is copied in both cases. With occurrence 4 stored and 5 running, it arrives
    // without a start date of its own.
    hunt.CurrentLetterIndex = old.CurrentLetterIndex;
    hunt.CurrentWordIndex = old.CurrentWordIndex;
    hunt.PendingCharacterRewards = old.PendingCharacterRewards;
    hunt.HasCompletedPreviousCharacter = old.HasCompletedPreviousCharacter;
}

void Apply(const ProfileLegacyTutorial& old, TutorialModel& tutorial) {
    tutorial.RunTutorialCompleted = old.RunTutorialCompleted;
    tutorial.TutorialCompletionTime = old.TutorialCompletionTime;
    tutorial.HoverboardAllowed = old.HoverboardAllowed;
    tutorial.FinalHoverboardNudgeShown = old.FinalHoverboardNudgeShown;
}

void Apply(const ProfileLegacyBreadcrumbNotifications& old, InGameNotificationsModel& model) {
    // The binding names every member in order, so adding one to the struct stops this line from
    // compiling until it is handled here.
    for (const auto& [path, type, creationTime, expiration, seenPath, canBeSeen] : old.CurrentNotifications) {
        const InGameNotificationInstance instance{path, type, creationTime, expiration, seenPath, canBeSeen};
        model.CurrentNotifications.push_back(New<InGameNotificationInstance>(instance));
    }
}

void Apply(const ProfileLegacyFreeContent& old, ShopModel& shop) {
    shop.SocialMediaRewardsClaimed = old.SocialMediaRewardsClaimed;
    shop.LastCollectedFreeLootboxTime = old.LastCollectedFreeLootboxTime;
    shop.LastWeekFacebookGiftWasCollected = old.LastWeekFacebookGiftWasCollected;
    shop.FreeTokenBoxClaimed = old.FreeTokenBoxClaimed;
}

// Copies the parts that need no version upgrade. It writes straight through the submodel pointers,
// so a new ProfileModel must come with its submodels in place.
void ApplyPlayer(const ProfileLegacyState& state, ProfileModel& profile) {
    profile.Stats->TotalRuns = state.TotalRuns;
    profile.Stats->TotalIAPs = state.TotalIAPs;
    profile.Stats->TotalTimeInRuns = state.TotalTimeInRuns;
    profile.Stats->Highscore = state.Highscore;
    profile.Identity->Device = state.Device;
    profile.Identity->ProfileID = state.ProfileID;
    profile.Identity->CreationDate = state.CreationDate;
    profile.UISeen->UpdateAppViewLastSeen = state.UpdateViewLastSeen;
    profile.UISeen->FTUEPopupsSeen = state.FTUEPopupsSeen;
    profile.UISeen->HasSeenFirstTimeWelcome = state.IsFirstWelcome;
    profile.RateApp->AskAfterRunNumber = state.RateAppInfo.AskAfterRunNumber;
    profile.RateApp->HasRated = state.RateAppInfo.HasRated;
    profile.RateApp->NeverAskForRating = state.RateAppInfo.NeverAskForRating;
    // The old save has a single daily count, which becomes the total; the views by placement
    // receive just the date of their last reset.
    profile.AdPlacement->TotalDailyCount = state.AdPlacementInfo.DailyCount;
    profile.AdPlacement->AdPlacementsDailyViews.LastCapReset = state.AdPlacementInfo.DailyCountDate;
    profile.RewardedPopups->LastTimeOfflineEarningsGiven = state.RewardedPopupInfo.LastTimeOfflineEarningsGiven;
    profile.RewardedPopups->LastTryItemReset = state.RewardedPopupInfo.LastCapReset;
    Apply(state.TutorialInfo, *profile.Tutorial);
    Apply(state.BreadcrumbsNotificationsInfo, *profile.InGameNotifications);
}

} // namespace

// Both arguments are kept by reference and must outlive this object. A later change to the tier in
// the preferences is not noticed.
ProfileLegacyModelMigrator::ProfileLegacyModelMigrator(const ModelMigrators& migrators,
                                                       const IProfileEventsState& events)
    : _migrators(migrators), _events(events),
      _lastSeasonTokenTierSeen(Platform::Preferences::GetInt(LastUnlockedTierSeen)) {}

// Upgrades a stored model to the current one. The cast does not check the type, so Model has to be
// what the migrators end with for Stored.
template <class Model, class Stored>
Shared<Model> ProfileLegacyModelMigrator::Migrate(const Shared<Stored>& stored) const {
    return std::static_pointer_cast<Model>(_migrators.Migrate(stored));
}

// Fills V1 models and has them upgraded. The results replace the profile's wallet, boards and
// characters, so anything set on those earlier would be lost.
void ProfileLegacyModelMigrator::ApplyPossessions(const ProfileLegacyState& state, ProfileModel& profile) const {
    const auto wallet = New<WalletModelV1>();
    wallet->Currencies = state.Wallet.CurrencyInventory;
    wallet->LootboxQueue.UnopenedLootBoxes = state.Wallet.LootboxQueue.UnopenedLootBoxes;
    wallet->CurrencyAllowedInRun = state.CurrencyAllowedInRun;
    wallet->LootBoxesOpened = state.LootBoxesOpened;
    wallet->OwnedOnlyBuyOnceProducts = state.OwnedOnlyBuyOnceProducts;
    profile.Wallet = Migrate<WalletModel>(wallet);

    const auto boards = New<BoardsInventoryModelV1>();
    boards->SelectedBoard = state.BoardInventoryInfo.SelectedBoard;
    boards->OwnedBoards = state.BoardInventoryInfo.OwnedBoards;
    profile.Boards = Migrate<BoardsInventoryModel>(boards);

    const auto characters = New<CharactersInventoryModelV1>();
    characters->SelectedCharacter = state.CharactersInventoryInfo.SelectedCharacter;
    characters->OwnedCharacters = state.CharactersInventoryInfo.OwnedCharacters;
    profile.Characters = Migrate<CharactersInventoryModel>(characters);

    Apply(state.FreeContentInfo, *profile.Shop);
    profile.Upgrades->PowerupLevels = state.UpgradesInfo.PowerupLevels;
    // The old save knows the doubler as a flag; the current profile holds it as modifiers taken
    // from the game data.
    if (state.UpgradesInfo.DoubleCoinsActive)
        GrantDoubleCoins(*profile.Upgrades);
}

// The word index and the hunt's status are asked for at this moment, so the same save can give
// different dates on another day.
void ProfileLegacyModelMigrator::ApplyEvents(const ProfileLegacyState& state, ProfileModel& profile) const {
    Apply(state.MissionsInfo, *profile.Missions);
    Apply(state.AchievementInfo, *profile.Achievements);
    // The trophy case sits inside the old achievements but has a model of its own here.
    profile.Trophies->TrophiesEarned = state.AchievementInfo.TrophyCase.TrophiesEarned;
    Apply(state.TopRunInfo, *profile.TopRun);
    profile.TopRun->FriendRuns = state.FriendRuns;
    Apply(state.WordHuntInfo, *profile.WordHunt, _events.GetCurrentWordIndex());
    Apply(state.CharacterHuntInfo, *profile.CharacterHunt, _events.GetCharacterHuntTimeStatus());

    const auto season = New<SeasonHuntModelV1>();
    season->CollectedTokens = state.SeasonHuntInfo.TokensPickedUpThisSeason;
    season->ShownNewSeasonPopup = state.SeasonHuntInfo.ShownNewSeasonPopup;
    season->CurrentTimeSlotId = state.SeasonHuntInfo.ThisSeasonTimeSlotId;
    season->Rewards = state.SeasonHuntInfo.RewardsThisSeason;
    // Comes from this device's preferences, even when the state came from a cloud document.
    season->LastUnlockedTierSeen = _lastSeasonTokenTierSeen;
    profile.SeasonHunt = Migrate<SeasonHuntModel>(season);
}

// The passes write to different submodels, so their order is free. A value added to one pass must
// stay clear of the models that another replaces.
Shared<ProfileModel> ProfileLegacyModelMigrator::From(const ProfileLegacyState& legacyState) const {
    const auto profile = New<ProfileModel>();
    ApplyPlayer(legacyState, *profile);
    ApplyPossessions(legacyState, *profile);
    ApplyEvents(legacyState, *profile);
    return profile;
}

// Without a nested state the profile starts blank, but it still receives the settings and an id.
Shared<ProfileModel> ProfileLegacyModelMigrator::From(const ProfileLegacy& legacyProfile) const {
    const auto profile = legacyProfile.LegacyProfile ? From(*legacyProfile.LegacyProfile) : New<ProfileModel>();
    // A missing consent leaves the blank model as it is; the region is stored apart from it and is
    // set either way.
    if (legacyProfile.DataConsent)
        Apply(*legacyProfile.DataConsent, *profile->DataConsent);
    profile->DataConsent->Region = legacyProfile.Region;
    profile->Settings->MusicEnabled = legacyProfile.MusicEnabled;
    profile->Settings->SoundEnabled = legacyProfile.SoundEffectsEnabled;
    profile->Settings->RemindersEnabled = legacyProfile.RemindersEnabled;
    profile->Settings->TopRunFriendsVisible = legacyProfile.TopRunFriendsVisible;
    // The old id of the featured city popup serves as the id of the last season shown.
    profile->UISeen->LastSeasonShownId = legacyProfile.NewFeaturedCityPopupShownForID;
    profile->CloudSync->LastSync = legacyProfile.SavedRemoteHash;
    // A profile without an id would count as new at the next start, and be handed the starting items over its own.
    if (profile->Identity->ProfileID.empty())
        profile->Identity->ProfileID = Guid::NewGuid().ToString();
    return profile;
}

} // namespace VORN::Tarnox
