#include "app/AppManagers.h"

#include "app/scenes/SceneManager.h"
#include "content/assets/AssetManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/scheduler/SchedulerManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/menus/badges/InGameNotificationsManager.h"
#include "meta/menus/mail/MailBoxManager.h"
#include "meta/menus/notifications/DeviceNotificationsManager.h"
#include "meta/menus/popups/PopupManager.h"
#include "meta/menus/tooltips/TooltipManager.h"
#include "profile/ProfileManager.h"
#include "runner/flow/CoreRunnerManager.h"
#include "runner/powers/MutatorManager.h"
#include "runner/powers/PowerupsManager.h"
#include "runner/powers/pickups/PickupDecorationManager.h"
#include "runner/powers/score/ScoreMultiplierManager.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/social/FriendsManager.h"
#include "services/accounts/social/LeaderboardsManager.h"
#include "services/accounts/social/PromoCodesManager.h"
#include "services/ads/AdPlacementsManager.h"
#include "services/ads/SessionManager.h"
#include "services/ads/crosspromo/CrossPromoPopupManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {
namespace {

// TODO(start-up): call the managers directly once all their headers are included above; the rest are passed over.
template <class M>
concept Included = requires { sizeof(M); };

template <class M>
void Build(Shared<M>& manager) {
    if constexpr (Included<M>)
        manager = New<M>();
}

template <class M>
void Start(const Shared<M>& manager) {
    if constexpr (Included<M>)
        manager->Initialize();
}

template <class M, class... Args>
void Tick(const Shared<M>& manager, Args... args) {
    if constexpr (Included<M>)
        manager->Update(args...);
}

} // namespace

AppManagers& AppManagers::Instance() {
    static AppManagers& instance =
        *new AppManagers; // Never destroyed: tasks and workers may still refer to it at exit.
    return instance;
}

AssetManager& AppManagers::Assets() {
    return AssetManager::Instance();
}

AppManagers::AppManagers() {
    Build(_profiles);
    Build(_missions);
    Build(_wordHunt);
    Build(_characterHunt);
    Build(_seasonHunt);
    Build(_scoreMultiplier);
    Build(_inGameNotifications);
    Build(_deviceNotifications);
    Build(_achievementsManager);
    Build(_scheduler);
    Build(_analytics);
    Build(_adPlacements);
    Build(_auth);
    Build(_mailBox);
    Build(_topRun);
    Build(_cities);
    Build(_challenges);
    Build(_scenes);
    Build(_localization);
    Build(_boards);
    Build(_characters);
    Build(_promoCodes);
    Build(_dataProtection);
    Build(_leaderboards);
    Build(_rewards);
    Build(_friends);
    Build(_shop);
    Build(_liveEvents);
    Build(_powerups);
    Build(_mutators);
    Build(_tooltips);
    Build(_popups);
    Build(_calendar);
    Build(_session);
    Build(_pickupDecorations);
    Build(_coreRunner);
    Build(_crossPromotions);
}

void AppManagers::Initialize() {
    Start(_missions);
    Start(_scheduler);
    Start(_adPlacements);
    Start(_coreRunner);
    Start(_topRun);
    Start(_challenges);
    Start(_auth);
    Start(_achievementsManager);
    Start(_boards);
    Start(_characters);
    Start(_leaderboards);
    Start(_cities);
    Start(_wordHunt);
    Start(_seasonHunt);
    Start(_characterHunt);
    Start(_powerups);
    Start(_promoCodes);
    Start(_scoreMultiplier);
    Start(_tooltips);
    Start(_popups);
    Start(_shop);
    Start(_mailBox);
    Start(_calendar);
    Start(_deviceNotifications);
    Start(_inGameNotifications);
    Start(_session);
    Start(_pickupDecorations);
    Start(_crossPromotions);
}

void AppManagers::Update(float unscaledDeltaTime) {
    Tick(_coreRunner, unscaledDeltaTime);
    Tick(_profiles);
    Tick(_scheduler);
    Tick(_deviceNotifications);
    Tick(_powerups);
    Tick(_session);
    Assets().Update();
}

} // namespace VORN::Tarnox
