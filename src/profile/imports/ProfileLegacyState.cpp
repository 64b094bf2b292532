/*
 * Describes the root of the legacy profile document to the JSON layer. Plain counters, dates and
 * lists sit directly at the root, while each feature has a nested object that its own record
 * describes. Reading therefore goes down through those records, each with its own key mapping.
 * Keys are set apart from the C++ names, so a field can be renamed as long as its key stays.
 */
#include "profile/imports/ProfileLegacyState.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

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
    // From here on the fields are nested records. Their keys mostly end in `State` where the C++
    // names end in `Info`.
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
    // This key can't be derived from the field name, so it must stay exactly as written.
    FIELD(RateAppInfo, SerializedAs("rateVizuzuZivarovState"));
    FIELD(AdPlacementInfo, SerializedAs("adPlacementState"));
    FIELD(RewardedPopupInfo, SerializedAs("rewardedPopupsState"));
    FIELD(FreeContentInfo, SerializedAs("freeStuff"));
    FIELD(UpgradesInfo, SerializedAs("upgradeState"));
}

} // namespace VORN::Tarnox
