#include "profile/imports/ProfileLegacy.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyDataConsent) {
    FIELD(BirthYear, SerializedAs("birthYear"));
    FIELD(BirthMonth, SerializedAs("birthMonth"));
    FIELD(Age, SerializedAs("age"));
    FIELD(RegistrationDate, SerializedAs("registrationDate"));
    FIELD(Consent, SerializedAs("consent"));
}

VORN_REFLECT(ProfileLegacyPendingLootboxes) {
    FIELD(UnopenedLootBoxes, SerializedAs("unopenedLootboxes"));
}

VORN_REFLECT(ProfileLegacyWallet) {
    FIELD(CurrencyInventory, SerializedAs("currencies"));
    FIELD(LootboxQueue, SerializedAs("lootboxQueue"));
}

VORN_REFLECT(ProfileLegacyBoardsInventory) {
    FIELD(SelectedBoard, SerializedAs("selectedBoard"));
    FIELD(OwnedBoards, SerializedAs("ownedBoards"));
}

VORN_REFLECT(ProfileLegacyCharactersInventory) {
    FIELD(SelectedCharacter, SerializedAs("selectedCharacter"));
    FIELD(OwnedCharacters, SerializedAs("ownedCharacters"));
}

VORN_REFLECT(ProfileLegacyMissions) {
    FIELD(CurrentMissionSet, SerializedAs("currentMissionSet"));
    FIELD(ActiveMissions, SerializedAs("activeMissions"));
    FIELD(IsCurrentSetCompletedOnceWithAds, SerializedAs("isCurrentSetCompletedOnceWithAds"));
    FIELD(CurrentCompleteWithAdsMissionSetAt, SerializedAs("currentCompleteWithAdsMissionSetAt"));
    FIELD(CurrentSkipWithAdsMission, SerializedAs("currentSkipWithAdsMission"));
}

VORN_REFLECT(ProfileLegacyAchievementState) {
    FIELD(Type, SerializedAs("type"));
    FIELD(Progress, SerializedAs("progress"));
    FIELD(Tier, SerializedAs("tier"));
}

VORN_REFLECT(ProfileLegacyTrophyCase) {
    FIELD(TrophiesEarned, SerializedAs("trophiesEarned"));
}

VORN_REFLECT(ProfileLegacyAchievements) {
    FIELD(Achievements, SerializedAs("achievements"));
    FIELD(TrophyCase, SerializedAs("trophyCase"));
}

VORN_REFLECT(ProfileLegacyTopRun) {
    FIELD(HasUnclaimedTopRunReward, SerializedAs("hasUnclaimedTopRunReward"));
    FIELD(CurrentCountry, SerializedAs("currentCountry"));
    FIELD(NextCountry, SerializedAs("nextCountry"));
    FIELD(CurrentScore, SerializedAs("currentScore"));
}

VORN_REFLECT(ProfileLegacySeasonHunt) {
    FIELD(TokensPickedUpThisSeason, SerializedAs("tokensThisSeason"));
    FIELD(ThisSeasonTimeSlotId, SerializedAs("thisSeasonTimeSlotId"));
    FIELD(RewardsThisSeason, SerializedAs("rewardsThisSeason"));
    FIELD(ShownNewSeasonPopup, SerializedAs("shownNewSeasonPopup"));
}

VORN_REFLECT(ProfileLegacyWordHunt) {
    FIELD(LastCheckedWordIndex, SerializedAs("lastCheckedWorkIndex"));
    FIELD(CurrentStreak, SerializedAs("currentStreak"));
    FIELD(CurrentLetterIndex, SerializedAs("currentLetterIndex"));
}

VORN_REFLECT(ProfileLegacyCharacterHunt) {
    FIELD(CurrentOccurrence, SerializedAs("currentOccurrence"));
    FIELD(CurrentWordIndex, SerializedAs("currentWordIndex"));
    FIELD(CurrentLetterIndex, SerializedAs("currentLetterIndex"));
    FIELD(HasCompletedPreviousCharacter, SerializedAs("hasCompletedPrevious"));
    FIELD(PendingCharacterRewards, SerializedAs("pendingCharacterRewards"));
}

VORN_REFLECT(ProfileLegacyTutorial) {
    FIELD(RunTutorialCompleted, SerializedAs("runTutorialCompleted"));
    FIELD(TutorialCompletionTime, SerializedAs("tutorialCompletionTime"));
    FIELD(HoverboardAllowed, SerializedAs("hoverboardAllowed"));
    FIELD(FinalHoverboardNudgeShown, SerializedAs("finalHoverboardNudgeShown"));
}

VORN_REFLECT(ProfileLegacyBreadcrumbNotification) {
    FIELD(Path, SerializedAs("path"));
    FIELD(Type, SerializedAs("type"));
    FIELD(CreationTime, SerializedAs("startTime"));
    FIELD(Expiration, SerializedAs("expiration"));
    FIELD(SeenPath, SerializedAs("seenPath"));
    FIELD(CanBeSeen, SerializedAs("canBeSeen"));
}

VORN_REFLECT(ProfileLegacyBreadcrumbNotifications) {
    FIELD(CurrentNotifications, SerializedAs("currentNotifications"));
}

VORN_REFLECT(ProfileLegacyRateApp) {
    FIELD(AskAfterRunNumber, SerializedAs("askAfterRunNumber"));
    FIELD(HasRated, SerializedAs("hasRated"));
    FIELD(NeverAskForRating, SerializedAs("neverAskForRating"));
}

VORN_REFLECT(ProfileLegacyAdPlacement) {
    FIELD(DailyCountDate, SerializedAs("dailyCountDate"));
    FIELD(DailyCount, SerializedAs("dailyCount"));
}

VORN_REFLECT(ProfileLegacyRewardedPopup) {
    FIELD(LastCapReset, SerializedAs("LastCapReset"));
    FIELD(LastTimeOfflineEarningsGiven, SerializedAs("LastTimeOfflineEarningsGiven"));
}

VORN_REFLECT(ProfileLegacyFreeContent) {
    FIELD(SocialMediaRewardsClaimed, SerializedAs("socialMediaLinksClicked"));
    FIELD(LastCollectedFreeLootboxTime, SerializedAs("lastCollectedFreeLootboxTime"));
    FIELD(LastWeekFacebookGiftWasCollected, SerializedAs("lastWeekFacebookGiftWasCollected"));
    FIELD(FreeTokenBoxClaimed, SerializedAs("freeTokenBoxClaimed"));
}

VORN_REFLECT(ProfileLegacyUpgrades) {
    FIELD(DoubleCoinsActive, SerializedAs("doubleCoinsActive"));
    FIELD(PowerupLevels, SerializedAs("powerupLevels"));
}

VORN_REFLECT(ProfileLegacyState) {
    FIELD(Wallet, SerializedAs("wallet"));
    FIELD(CurrencyAllowedInRun, SerializedAs("currencyAllowedInRun"));
    FIELD(LootBoxesOpened, SerializedAs("lootBoxesOpened"));
    FIELD(OwnedOnlyBuyOnceProducts, SerializedAs("ownedOnlyBuyOnceProducts"));
    FIELD(TotalRuns, SerializedAs("totalRuns"));
    FIELD(TotalIAPs, SerializedAs("totalIAPs"));
    FIELD(TotalTimeInRuns, SerializedAs("totalTimeInRuns"));
    FIELD(Highscore, SerializedAs("highscore"));
    FIELD(IsFirstWelcome, SerializedAs("IsFirstWelcome"));
    FIELD(ProfileID, SerializedAs("profileID"));
    FIELD(CreationDate, SerializedAs("creationDate"));
    FIELD(Device, SerializedAs("device"));
    FIELD(FTUEPopupsSeen, SerializedAs("ftuePopupsSeen"));
    FIELD(UpdateViewLastSeen, SerializedAs("updateViewLastSeen"));
    FIELD(FriendRuns, SerializedAs("friendRuns"));
    FIELD(BoardInventoryInfo, SerializedAs("boardState"));
    FIELD(CharactersInventoryInfo, SerializedAs("characterState"));
    FIELD(MissionsInfo, SerializedAs("missionState"));
    FIELD(AchievementInfo, SerializedAs("achievementsState"));
    FIELD(TopRunInfo, SerializedAs("topRunState"));
    FIELD(SeasonHuntInfo, SerializedAs("seasonHuntState"));
    FIELD(WordHuntInfo, SerializedAs("wordHuntState"));
    FIELD(CharacterHuntInfo, SerializedAs("characterHuntState"));
    FIELD(TutorialInfo, SerializedAs("tutorialState"));
    FIELD(BreadcrumbsNotificationsInfo, SerializedAs("notificationsState"));
    FIELD(RateAppInfo, SerializedAs("rateVizuzuZivarovState"));
    FIELD(AdPlacementInfo, SerializedAs("adPlacementState"));
    FIELD(RewardedPopupInfo, SerializedAs("rewardedPopupsState"));
    FIELD(FreeContentInfo, SerializedAs("freeStuff"));
    FIELD(UpgradesInfo, SerializedAs("upgradeState"));
}

VORN_REFLECT(ProfileLegacy) {
    FIELD(LegacyProfile, SerializedAs("Profile"));
    FIELD(DataConsent, SerializedAs("DataConsent"));
    FIELD(Region, SerializedAs("Region;"));
    FIELD(MusicEnabled, SerializedAs("MusicEnabled"));
    FIELD(SoundEffectsEnabled, SerializedAs("SoundEffectsEnabled"));
    FIELD(RemindersEnabled, SerializedAs("RemindersEnabled"));
    FIELD(TopRunFriendsVisible, SerializedAs("TopRunFriendsVisible"));
    FIELD(NewFeaturedCityPopupShownForID, SerializedAs("NewFeaturedCityPopupShownForID"));
    FIELD(SavedRemoteHash, SerializedAs("SavedRemoteHash"));
}

} // namespace VORN::Tarnox
