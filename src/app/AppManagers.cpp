/*
 * Builds the game's managers into one registry, initializes them and ticks the few that need it
 * each frame. The constructor fills the slots first, passing some managers to others as
 * constructor arguments, so a manager that is passed along has to be built earlier. Initialize
 * then works on the complete set, in its own order, which differs from the build order. Managers
 * may therefore refer to one another freely during Initialize, but during construction only to
 * what stands above them. Update is driven by AppCoreLoader, which asks for this registry after
 * the services in AppCore have been initialized.
 */
#include "records/AppManagers.h"

#include "app/scenes/SceneManager.h"
#include "content/assets/AssetManager.h"
#include "content/gamedata/GameDataManager.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/SessionManager.h"
#include "meta/ads/crosspromo/CrossPromoPopupManager.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeBadges.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengesItemSource.h"
#include "meta/challenges/ChallengesLinkedAccountRefresh.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/crew/BoardBadges.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharacterBadges.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/DataProcessorPass.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/EventsProfileState.h"
#include "meta/events/achievements/AchievementBadges.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/events/calendars/CalendarBadges.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/hunts/CharacterHuntItemSource.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/live/LiveEventBadges.h"
#include "meta/events/live/LiveEventsItemSource.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/events/live/MutatorManager.h"
#include "meta/events/missions/MissionBadges.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/season/SeasonHuntBadges.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/mail/MailBoxManager.h"
#include "meta/menus/notifications/DeviceNotificationsManager.h"
#include "meta/menus/popups/FeaturePopups.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/social/LeaderboardsManager.h"
#include "meta/social/PromoCodesManager.h"
#include "meta/store/FreeGiftBadges.h"
#include "meta/store/NotEnoughCurrencyOffer.h"
#include "meta/store/promotions/PromotionBadges.h"
#include "meta/store/promotions/StorePromotionSource.h"
#include "profile/ProfileManager.h"
#include "runner/powers/PowerupsManager.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/PickupDecorationManager.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/AuthProfileAccount.h"
#include "services/accounts/social/FriendsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {
namespace {

// The slot's declared type decides which class is made, so a slot can simply be named in the
// constructor. This suits a manager that is constructed without arguments; one that needs
// collaborators is made with New directly. The slot is taken by reference because it is the member
// itself that is assigned.
template <class M>
void Build(Shared<M>& manager) {
    manager = New<M>();
}

} // namespace

// Hands `Instance` the way to build the registry, as the program loads.
const bool AppManagers::_buildInstalled = (_build = [] { return new AppManagers; }, true);

// Order matters wherever a slot is read again further down: _profiles is dereferenced for the
// in-game notifications, and _seasonHunt is handed to the scheduler. Moving either below its
// reader would pass on a pointer that is not yet set, and the compiler would not object.
AppManagers::AppManagers() {
    // The profile asks the account and the live events through these; they find their managers when asked.
    _profiles = New<ProfileManager>(New<AuthProfileAccount>(), New<EventsProfileState>());
    Build(_missions);
    Build(_wordHunt);
    Build(_characterHunt);
    Build(_seasonHunt);
    // A second slot for the same object, not a second manager. It is initialized once, through
    // _seasonHunt, and must be assigned after that slot is filled.
    _season = _seasonHunt;
    Build(_scoreMultiplier);
    _inGameNotifications = New<InGameNotificationsManager>(*_profiles);
    Build(_deviceNotifications);
    Build(_achievementsManager);
    // A slot that begins or ends has the data processed; an expiry that lasts as long as the season asks its end.
    _scheduler = New<SchedulerManager>(New<DataProcessorPass>(), _seasonHunt);
    Build(_analytics);
    Build(_adPlacements);
    Build(_auth);
    Build(_mailBox);
    Build(_topRun);
    Build(_cities);
    Build(_challenges);
    Build(_scenes);
    Build(_localization);
    // The crew asks these where an item comes from besides the shop; they find their managers when asked.
    const ItemSources crewSources{.Events = New<LiveEventsItemSource>(),
                                  .Hunt = New<CharacterHuntItemSource>(),
                                  .Challenges = New<ChallengesItemSource>(),
                                  .Promotions = New<StorePromotionSource>()};
    // Boards and characters are given the same four source objects. The set is const, so building
    // the boards cannot empty it before the characters receive it.
    _boards = New<BoardsManager>(crewSources);
    _characters = New<CharactersManager>(crewSources);
    Build(_promoCodes);
    Build(_dataProtection);
    Build(_leaderboards);
    Build(_rewards);
    Build(_friends);
    _shop = New<ShopManager>(New<NotEnoughCurrencyOffer>()); // A short wallet offers the rest on these screens.
    Build(_liveEvents);
    Build(_powerups);
    Build(_mutators);
    Build(_tooltips);
    Build(_popups);
    Build(_calendar);
    Build(_session);
    Build(_pickupDecorations);
    Build(_coreRunner);
    // Shares the runner built just above, so the run is initialized and ticked once, through
    // _coreRunner.
    _run = _coreRunner;
    Build(_crossPromotions);
    _linkedAccount = New<ChallengesLinkedAccountRefresh>();
}

// Needs a finished constructor, since the slots are dereferenced without a check. Some managers,
// such as _analytics, _scenes, _localization and _friends, get no call here, so what they set up
// has to happen in their constructors or on use.
void AppManagers::Initialize() {
    _missions->Initialize();
    _scheduler->Initialize();
    _adPlacements->Initialize();
    _coreRunner->Initialize();
    _topRun->Initialize();
    // Set before the accounts and the data protection initialize, so that it is in place for
    // whatever those calls start. The lambda is a coroutine and captures nothing: captures would
    // live in the lambda object, not in the coroutine's frame, and could be gone when it resumes.
    // It looks up the top run manager when it is called instead.
    _dataProtection->RefetchForNewAccount = []() -> Task<> {
        co_await AppManagers::TopRun().FetchAndSetTournamentAsync(true);
    };
    _auth->Initialize();
    _dataProtection->Initialize();
    _achievementsManager->Initialize();
    _rewards->Initialize();
    _boards->Initialize();
    _characters->Initialize();
    _leaderboards->Initialize();
    _cities->Initialize();
    _liveEvents->Initialize();
    _wordHunt->Initialize();
    _seasonHunt->Initialize();
    _characterHunt->Initialize();
    _powerups->Initialize();
    _promoCodes->Initialize();
    _scoreMultiplier->Initialize();
    // After the cities and multipliers, whose answers a new challenge is built on.
    _challenges->Initialize({.Profiles = _profiles,
                             .Cities = _cities,
                             .Scheduler = _scheduler,
                             .ScoreMultiplier = _scoreMultiplier,
                             .Badges = _inGameNotifications,
                             .Auth = _auth,
                             .TopRun = _topRun,
                             .Shop = _shop,
                             .Rewards = _rewards,
                             .Characters = _characters,
                             .Boards = _boards});
    _tooltips->Initialize();
    _popups->Initialize();
    // Follows the popup manager's own initialization and adds the feature popups to that same
    // manager.
    RegisterFeaturePopups(*_popups);
    // The challenges were handed this manager above, before this call, so their initialization
    // cannot count on an initialized shop. The same holds for the in-game notifications, which
    // come later still.
    _shop->Initialize();
    _mailBox->Initialize();
    _calendar->Initialize();
    _deviceNotifications->Initialize();
    // After the managers of its sources, so that each is ready when the first gather asks it.
    _inGameNotifications->Initialize(GameDataManager::Instance(), *_scoreMultiplier,
                                     {.Achievements = New<AchievementBadges>(*_achievementsManager),
                                      .Characters = New<CharacterBadges>(*_characters),
                                      .Boards = New<BoardBadges>(*_boards),
                                      .FreeGifts = New<FreeGiftBadges>(*_auth, *_profiles),
                                      .SeasonHunt = New<SeasonHuntBadges>(*_seasonHunt),
                                      .LiveEvents = New<LiveEventBadges>(*_liveEvents, *_profiles),
                                      .Challenges = New<ChallengeBadges>(*_challenges),
                                      .Promotions = New<PromotionBadges>(*_shop, *_profiles),
                                      .Missions = New<MissionBadges>(*_missions),
                                      .Calendar = New<CalendarBadges>(*_calendar)});
    _session->Initialize();
    _pickupDecorations->Initialize();
    _crossPromotions->Initialize();
}

// AppCoreLoader leaves out two frames after the application regains focus, and their time is
// dropped, not added up. With frames of 30, 0.02 and 0.016 seconds after a return, the first call
// here receives 0.016.
void AppManagers::Update(float unscaledDeltaTime) {
    // The run goes first, so what it changes in this frame is already in place when the profile
    // and the others update.
    _coreRunner->Update(unscaledDeltaTime);
    _profiles->Update();
    _scheduler->Update();
    _deviceNotifications->Update();
    _powerups->Update();
    _session->Update();
    // The asset manager is not a slot of this registry; it is reached through its own instance and
    // ticked here after the managers.
    AssetManager::Instance().Update();
}

} // namespace VORN::Tarnox
