#include "content/gamedata/TarnoxGameData.h"

#include "content/gamedata/GeneralData.h"
#include "meta/challenges/data/ChallengeData.h"
#include "meta/challenges/data/TopRunData.h"
#include "meta/crew/data/BoardData.h"
#include "meta/crew/data/CharacterData.h"
#include "meta/economy/data/LootTableData.h"
#include "meta/economy/data/ProductData.h"
#include "meta/economy/data/PromotionData.h"
#include "meta/economy/data/RewardedPopupData.h"
#include "meta/economy/data/ShopData.h"
#include "meta/events/data/AchievementData.h"
#include "meta/events/data/CalendarData.h"
#include "meta/events/data/CityData.h"
#include "meta/events/data/HuntData.h"
#include "meta/events/data/LiveEventData.h"
#include "meta/events/data/MissionsData.h"
#include "meta/events/data/SchedulerData.h"
#include "meta/menus/data/MailBoxData.h"
#include "meta/menus/data/NotificationsData.h"
#include "meta/menus/data/PopupData.h"
#include "meta/menus/data/UserIngameCommunicationData.h"
#include "runner/flow/data/RunConfigurationData.h"
#include "runner/world/data/SpawnData.h"
#include "services/accounts/data/LeaderboardsData.h"
#include "services/ads/data/AdPlacementsData.h"
#include "services/analytics/data/AgeGroupsData.h"
#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

void TarnoxGameData::RegisterReferences() {
    _lootBoxes->RegisterReferences();
    _lootTables->RegisterReferences();
    _characters->RegisterReferences();
    _products->RegisterReferences();
    _shop->RegisterReferences();
    _scheduler->RegisterReferences();
    _challenges->RegisterReferences();
}

VORN_REFLECT(TarnoxGameData) {
    FIELD(_general, SerializedAs("general"));
    FIELD(_hunts, SerializedAs("hunts"));
    FIELD(_missions, SerializedAs("missions"));
    FIELD(_lootBoxes, SerializedAs("lootboxes"));
    FIELD(_lootTables, SerializedAs("loottables"));
    FIELD(_characters, SerializedAs("characters"));
    FIELD(_boards, SerializedAs("boards"));
    FIELD(_runConfiguration, SerializedAs("runConfiguration"));
    FIELD(_products, SerializedAs("products"));
    FIELD(_shop, SerializedAs("shop"));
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
