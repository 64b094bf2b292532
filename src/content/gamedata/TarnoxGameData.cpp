/*
 * Binds the sections of the record to their JSON keys, and passes the registration of keys on to
 * seven of them. The reflection block decides which part of the data ends up in which member. The
 * record headers are included here, and not in the class's header, because this is where the
 * sections' members are used.
 */
#include "content/gamedata/TarnoxGameData.h"

#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "records/accounts/LeaderboardsData.h"
#include "records/ads/AdPlacementsDataCollection.h"
#include "records/analytics/AgeGroupsData.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeDataCollection.h"
#include "records/challenges/TopRunData.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/economy/LootBoxDataCollection.h"
#include "records/economy/LootTableData.h"
#include "records/economy/LootTableDataCollection.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/PromotionData.h"
#include "records/economy/PromotionDataCollection.h"
#include "records/economy/RewardedPopupData.h"
#include "records/economy/RewardedPopupDataCollection.h"
#include "records/economy/ShopData.h"
#include "records/events/AchievementData.h"
#include "records/events/AchievementDataCollection.h"
#include "records/events/CalendarData.h"
#include "records/events/CalendarDataCollection.h"
#include "records/events/CityData.h"
#include "records/events/CityDataCollection.h"
#include "records/events/HuntData.h"
#include "records/events/LiveEventData.h"
#include "records/events/LiveEventDataCollection.h"
#include "records/events/MissionsData.h"
#include "records/events/SchedulerData.h"
#include "records/events/TrophyDataCollection.h"
#include "records/menus/MailBoxData.h"
#include "records/menus/NotificationsData.h"
#include "records/menus/PopupData.h"
#include "records/menus/UserIngameCommunicationData.h"
#include "records/run/RunConfigurationData.h"
#include "records/world/SpawnData.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

// Dereferences seven sections without a check, so it may run only on a record whose `HasNullData`
// is false. That method tests the same seven: a section added here must be added there too, or
// data that lacks it would pass the test and fail here.
void TarnoxGameData::RegisterReferences() {
    _lootBoxes->RegisterReferences();
    _lootTables->RegisterReferences();
    _characters->RegisterReferences();
    _products->RegisterReferences();
    _shop->RegisterReferences();
    _scheduler->RegisterReferences();
    _challenges->RegisterReferences();
}

// The keys have to agree with the names under which `VantorHelperAsync::ParseRawData` files the
// parsed objects. Renaming a member is harmless to the data, but changing a key cuts the section
// off from its object and leaves the member null.
VORN_REFLECT(TarnoxGameData) {
    FIELD(_general, SerializedAs("general"));
    FIELD(_hunts, SerializedAs("hunts"));
    FIELD(_missions, SerializedAs("missions"));
    // Written without an inner capital, as are "loottables" and "mailbox", unlike the members they
    // fill.
    FIELD(_lootBoxes, SerializedAs("lootboxes"));
    FIELD(_lootTables, SerializedAs("loottables"));
    FIELD(_characters, SerializedAs("characters"));
    FIELD(_boards, SerializedAs("boards"));
    FIELD(_runConfiguration, SerializedAs("runConfiguration"));
    FIELD(_products, SerializedAs("products"));
    FIELD(_shop, SerializedAs("shop"));
    // The data uses another name than the member here, and again for "trophies" and
    // "userIngameCommunication".
    FIELD(_spawnData, SerializedAs("spawnChances"));
    FIELD(_cities, SerializedAs("cities"));
    FIELD(_achievements, SerializedAs("achievements"));
    FIELD(_trophySets, SerializedAs("trophies"));
    FIELD(_liveEvents, SerializedAs("liveEvents"));
    FIELD(_topRun, SerializedAs("topRun"));
    FIELD(_leaderboards, SerializedAs("leaderboards"));
    FIELD(_scheduler, SerializedAs("scheduler"));
    FIELD(_promotions, SerializedAs("promotions"));
    FIELD(_notifications, SerializedAs("notifications"));
    FIELD(_ageGroups, SerializedAs("ageGroups"));
    FIELD(_rewardedPopups, SerializedAs("rewardedPopups"));
    FIELD(_adPlacements, SerializedAs("adPlacements"));
    FIELD(_challenges, SerializedAs("challenges"));
    FIELD(_mailBox, SerializedAs("mailbox"));
    FIELD(_popups, SerializedAs("popups"));
    FIELD(_communicationData, SerializedAs("userIngameCommunication"));
    FIELD(_calendars, SerializedAs("calendars"));
}

} // namespace VORN::Tarnox
