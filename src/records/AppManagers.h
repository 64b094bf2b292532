#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

class AchievementsManager;
class AdPlacementsManager;
class AnalyticsManager;
class AuthManager;
class BoardsManager;
class CalendarManager;
class ChallengeManager;
class CharacterHuntManager;
class CharactersManager;
class CitiesManager;
class CoreRunnerManager;
class CrossPromoPopupManager;
class DataProtectionManager;
class DeviceNotificationsManager;
class FriendsManager;
class InGameNotificationsManager;
class LeaderboardsManager;
class LinkedAccountRefresh;
class LiveEventsManager;
class LocalizationManager;
class MailBoxManager;
class MissionsManager;
class MutatorManager;
class PickupDecorationManager;
class PopupManager;
class PowerupsManager;
class ProfileManager;
class PromoCodesManager;
class RewardsManager;
class RunStatus;
class SceneManager;
class SchedulerManager;
class ScoreMultiplierManager;
class SeasonHuntManager;
class SeasonStatus;
class SessionManager;
class ShopManager;
class TooltipManager;
class TopRunManager;
class WordHuntManager;

/// Where the game's features meet: owns one of each meta manager for the life of the process, and fixes the order in
/// which they are built, initialised and ticked. This header only names them; include the manager that you call.
/// A manager's constructor must not reach for another manager. Main thread only.
class AppManagers {
public:
    /// Builds all managers on first use, without initialising them.
    static AppManagers& Instance();

    static ProfileManager& Profiles() { return *Instance()._profiles; }
    static MissionsManager& Missions() { return *Instance()._missions; }
    static WordHuntManager& WordHunt() { return *Instance()._wordHunt; }
    static CharacterHuntManager& CharacterHunt() { return *Instance()._characterHunt; }
    static SeasonHuntManager& SeasonHunt() { return *Instance()._seasonHunt; }
    /// The season hunt as the rooms below the events see it.
    static SeasonStatus& Season() { return *Instance()._season; }
    static ScoreMultiplierManager& ScoreMultiplier() { return *Instance()._scoreMultiplier; }
    static InGameNotificationsManager& InGameNotifications() { return *Instance()._inGameNotifications; }
    static DeviceNotificationsManager& DeviceNotifications() { return *Instance()._deviceNotifications; }
    static AchievementsManager& Achievements() { return *Instance()._achievementsManager; }
    static SchedulerManager& Scheduler() { return *Instance()._scheduler; }
    static AnalyticsManager& Analytics() { return *Instance()._analytics; }
    static AdPlacementsManager& AdPlacements() { return *Instance()._adPlacements; }
    static AuthManager& Auth() { return *Instance()._auth; }
    static MailBoxManager& MailBox() { return *Instance()._mailBox; }
    static TopRunManager& TopRun() { return *Instance()._topRun; }
    static CitiesManager& Cities() { return *Instance()._cities; }
    static ChallengeManager& Challenges() { return *Instance()._challenges; }
    static SceneManager& Scenes() { return *Instance()._scenes; }
    static LocalizationManager& Localization() { return *Instance()._localization; }
    static BoardsManager& Boards() { return *Instance()._boards; }
    static CharactersManager& Characters() { return *Instance()._characters; }
    static PromoCodesManager& PromoCodes() { return *Instance()._promoCodes; }
    static DataProtectionManager& DataProtection() { return *Instance()._dataProtection; }
    static LeaderboardsManager& Leaderboards() { return *Instance()._leaderboards; }
    static RewardsManager& Rewards() { return *Instance()._rewards; }
    static FriendsManager& Friends() { return *Instance()._friends; }
    static ShopManager& Shop() { return *Instance()._shop; }
    static LiveEventsManager& LiveEvents() { return *Instance()._liveEvents; }
    static MutatorManager& Mutators() { return *Instance()._mutators; }
    static TooltipManager& Tooltips() { return *Instance()._tooltips; }
    static PopupManager& Popups() { return *Instance()._popups; }
    static CalendarManager& Calendars() { return *Instance()._calendar; }
    static SessionManager& Session() { return *Instance()._session; }
    static PickupDecorationManager& PickupDecorations() { return *Instance()._pickupDecorations; }
    static CoreRunnerManager& CoreRunner() { return *Instance()._coreRunner; }
    /// The core runner as the folders below the run see it.
    static RunStatus& Run() { return *Instance()._run; }
    static CrossPromoPopupManager& CrossPromotions() { return *Instance()._crossPromotions; }
    /// What a new link to a sign-in provider brings up to date, as the social screens see it.
    static LinkedAccountRefresh& LinkedAccount() { return *Instance()._linkedAccount; }

    /// Once, after the profiles are loaded and before they are merged. Managers subscribe to shared events here, so
    /// this is also the order in which they hear of a loaded profile or new game data.
    void Initialize();
    /// Every frame, also before `Initialize`.
    void Update(float unscaledDeltaTime);

private:
    /// Builds the managers in order. The app defines it, as the managers belong to the folders above this one.
    AppManagers();

    /// How `Instance` builds the registry: set by the app as the program loads, before anything asks.
    static AppManagers* (*_build)();
    static const bool _buildInstalled;

    Shared<ProfileManager> _profiles;
    Shared<MissionsManager> _missions;
    Shared<WordHuntManager> _wordHunt;
    Shared<CharacterHuntManager> _characterHunt;
    Shared<SeasonHuntManager> _seasonHunt;
    Shared<SeasonStatus> _season; ///< The same object as `_seasonHunt`.
    Shared<ScoreMultiplierManager> _scoreMultiplier;
    Shared<InGameNotificationsManager> _inGameNotifications;
    Shared<DeviceNotificationsManager> _deviceNotifications;
    Shared<AchievementsManager> _achievementsManager;
    Shared<SchedulerManager> _scheduler;
    Shared<AnalyticsManager> _analytics;
    Shared<AdPlacementsManager> _adPlacements;
    Shared<AuthManager> _auth;
    Shared<MailBoxManager> _mailBox;
    Shared<TopRunManager> _topRun;
    Shared<CitiesManager> _cities;
    Shared<ChallengeManager> _challenges;
    Shared<SceneManager> _scenes;
    Shared<LocalizationManager> _localization;
    Shared<BoardsManager> _boards;
    Shared<CharactersManager> _characters;
    Shared<PromoCodesManager> _promoCodes;
    Shared<DataProtectionManager> _dataProtection;
    Shared<LeaderboardsManager> _leaderboards;
    Shared<RewardsManager> _rewards;
    Shared<FriendsManager> _friends;
    Shared<ShopManager> _shop;
    Shared<LiveEventsManager> _liveEvents;
    Shared<PowerupsManager> _powerups;
    Shared<MutatorManager> _mutators;
    Shared<TooltipManager> _tooltips;
    Shared<PopupManager> _popups;
    Shared<CalendarManager> _calendar;
    Shared<SessionManager> _session;
    Shared<PickupDecorationManager> _pickupDecorations;
    Shared<CoreRunnerManager> _coreRunner;
    Shared<RunStatus> _run; ///< The same object.
    Shared<CrossPromoPopupManager> _crossPromotions;
    Shared<LinkedAccountRefresh> _linkedAccount;
};

} // namespace VORN::Tarnox
