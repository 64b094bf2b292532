#pragma once

#include "records/analytics/DataConsentModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/crew/OwnedBoardEntryV1.h"
#include "records/crew/OwnedCharacterStateV1.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"
#include "records/events/SeasonHuntModel.h"
#include "records/events/SeasonHuntRewardStateV1.h"
#include "records/menus/InGameNotificationInstance.h"
#include "records/menus/InGameNotificationsModel.h"

// The single file in which earlier releases kept the whole profile. It is only read, and only what is imported is
// named.

namespace VORN::Tarnox {

struct ProfileLegacyDataConsent {
    int BirthYear = 0;
    int BirthMonth = 0;
    int Age = 0;
    DateTime RegistrationDate;
    ConsentStatus Consent = ConsentStatus::Default;
};

struct ProfileLegacyPendingLootboxes {
    OrderedMap<RewardOrigin, std::vector<Shared<PendingLootboxItem>>> UnopenedLootBoxes;
};

struct ProfileLegacyWallet {
    OrderedMap<CurrencyType, int> CurrencyInventory;
    ProfileLegacyPendingLootboxes LootboxQueue;
};

struct ProfileLegacyBoardsInventory {
    std::string SelectedBoard;
    std::vector<Shared<OwnedBoardEntryV1>> OwnedBoards;
};

struct ProfileLegacyCharactersInventory {
    CharacterOutfitIdentifier SelectedCharacter;
    std::vector<Shared<OwnedCharacterStateV1>> OwnedCharacters;
};

struct ProfileLegacyMissions {
    int CurrentMissionSet = 0;
    std::vector<Shared<MissionEntry>> ActiveMissions;
    bool IsCurrentSetCompletedOnceWithAds = false;
    DateTime CurrentCompleteWithAdsMissionSetAt;
    int CurrentSkipWithAdsMission = -1;
};

struct ProfileLegacyAchievementState {
    int Type = 0;
    int Progress = 0;
    int Tier = 0;
};

struct ProfileLegacyTrophyCase {
    std::vector<std::string> TrophiesEarned;
};

struct ProfileLegacyAchievements {
    std::vector<ProfileLegacyAchievementState> Achievements;
    ProfileLegacyTrophyCase TrophyCase;
};

struct ProfileLegacyTopRun {
    bool HasUnclaimedTopRunReward = false;
    std::string CurrentCountry;
    std::string NextCountry;
    int64_t CurrentScore = 0;
};

struct ProfileLegacySeasonHunt {
    int TokensPickedUpThisSeason = 0;
    std::string ThisSeasonTimeSlotId;
    std::vector<SeasonHuntRewardStateV1> RewardsThisSeason;
    bool ShownNewSeasonPopup = false;
};

struct ProfileLegacyWordHunt {
    int LastCheckedWordIndex = 0;
    int CurrentStreak = 0;
    int CurrentLetterIndex = 0;
};

struct ProfileLegacyCharacterHunt {
    int CurrentOccurrence = 0;
    int CurrentWordIndex = 0;
    int CurrentLetterIndex = 0;
    bool HasCompletedPreviousCharacter = false;
    std::vector<int> PendingCharacterRewards;
};

struct ProfileLegacyTutorial {
    bool RunTutorialCompleted = false;
    DateTime TutorialCompletionTime;
    bool HoverboardAllowed = false;
    bool FinalHoverboardNudgeShown = false;
};

struct ProfileLegacyBreadcrumbNotification {
    std::string Path;
    UINotificationType Type = UINotificationType::None;
    DateTime CreationTime;
    DateTime Expiration;
    std::string SeenPath;
    bool CanBeSeen = false;
};

struct ProfileLegacyBreadcrumbNotifications {
    std::vector<ProfileLegacyBreadcrumbNotification> CurrentNotifications;
};

struct ProfileLegacyRateApp {
    int AskAfterRunNumber = 0;
    bool HasRated = false;
    bool NeverAskForRating = false;
};

struct ProfileLegacyAdPlacement {
    DateTime DailyCountDate;
    int DailyCount = 0;
};

struct ProfileLegacyRewardedPopup {
    DateTime LastCapReset;
    DateTime LastTimeOfflineEarningsGiven;
};

struct ProfileLegacyFreeContent {
    std::vector<std::string> SocialMediaRewardsClaimed;
    DateTime LastCollectedFreeLootboxTime;
    int LastWeekFacebookGiftWasCollected = 0;
    bool FreeTokenBoxClaimed = false;
};

struct ProfileLegacyUpgrades {
    bool DoubleCoinsActive = false;
    OrderedMap<std::string, int> PowerupLevels;
};

/// Also the whole of an old cloud document.
struct ProfileLegacyState {
    ProfileLegacyWallet Wallet;
    OrderedMap<CurrencyType, bool> CurrencyAllowedInRun;
    OrderedMap<std::string, int> LootBoxesOpened;
    std::vector<std::string> OwnedOnlyBuyOnceProducts;
    int TotalRuns = 0;
    int TotalIAPs = 0;
    float TotalTimeInRuns = 0;
    int64_t Highscore = 0;
    bool IsFirstWelcome = false;
    std::string ProfileID;
    DateTime CreationDate = DateTime::UtcNow();
    std::string Device;
    std::vector<std::string> FTUEPopupsSeen;
    DateTime UpdateViewLastSeen;
    OrderedMap<std::string, int> FriendRuns;
    ProfileLegacyBoardsInventory BoardInventoryInfo;
    ProfileLegacyCharactersInventory CharactersInventoryInfo;
    ProfileLegacyMissions MissionsInfo;
    ProfileLegacyAchievements AchievementInfo;
    ProfileLegacyTopRun TopRunInfo;
    ProfileLegacySeasonHunt SeasonHuntInfo;
    ProfileLegacyWordHunt WordHuntInfo;
    ProfileLegacyCharacterHunt CharacterHuntInfo;
    ProfileLegacyTutorial TutorialInfo;
    ProfileLegacyBreadcrumbNotifications BreadcrumbsNotificationsInfo;
    ProfileLegacyRateApp RateAppInfo = {.AskAfterRunNumber = 10};
    ProfileLegacyAdPlacement AdPlacementInfo;
    ProfileLegacyRewardedPopup RewardedPopupInfo;
    ProfileLegacyFreeContent FreeContentInfo;
    ProfileLegacyUpgrades UpgradesInfo;
};

struct ProfileLegacy {
    Shared<ProfileLegacyState> LegacyProfile;
    Shared<ProfileLegacyDataConsent> DataConsent;
    std::string Region;
    bool MusicEnabled = true;
    bool SoundEffectsEnabled = true;
    bool RemindersEnabled = true;
    bool TopRunFriendsVisible = true;
    std::string NewFeaturedCityPopupShownForID;
    std::string SavedRemoteHash;
};

} // namespace VORN::Tarnox
