/*
 * Gathers a player's whole legacy progress into one value that reflection can fill from JSON. It
 * owns the feature records directly, so they exist even when a document has nothing for them.
 * Their defaults then describe a player without progress in that feature.
 */
#pragma once

#include "profile/imports/ProfileLegacyAchievements.h"
#include "profile/imports/ProfileLegacyAdPlacement.h"
#include "profile/imports/ProfileLegacyBoardsInventory.h"
#include "profile/imports/ProfileLegacyBreadcrumbNotifications.h"
#include "profile/imports/ProfileLegacyCharacterHunt.h"
#include "profile/imports/ProfileLegacyCharactersInventory.h"
#include "profile/imports/ProfileLegacyFreeContent.h"
#include "profile/imports/ProfileLegacyMissions.h"
#include "profile/imports/ProfileLegacyRateApp.h"
#include "profile/imports/ProfileLegacyRewardedPopup.h"
#include "profile/imports/ProfileLegacySeasonHunt.h"
#include "profile/imports/ProfileLegacyTopRun.h"
#include "profile/imports/ProfileLegacyTutorial.h"
#include "profile/imports/ProfileLegacyUpgrades.h"
#include "profile/imports/ProfileLegacyWallet.h"
#include "profile/imports/ProfileLegacyWordHunt.h"

namespace VORN::Tarnox {

/// Also the whole of an old cloud document.
struct ProfileLegacyState {
    // Unopened lootboxes lie inside the wallet, at `wallet.lootboxQueue.unopenedLootboxes`, while
    // the counts of opened ones are at the root.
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
    // Starts as the moment of construction, so a state that gets no creation date looks like a
    // brand new account.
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
    // Starts at run 10, where the record on its own would start at 0. The two flags keep their
    // false defaults.
    ProfileLegacyRateApp RateAppInfo = {.AskAfterRunNumber = 10};
    ProfileLegacyAdPlacement AdPlacementInfo;
    ProfileLegacyRewardedPopup RewardedPopupInfo;
    ProfileLegacyFreeContent FreeContentInfo;
    ProfileLegacyUpgrades UpgradesInfo;
};

} // namespace VORN::Tarnox
