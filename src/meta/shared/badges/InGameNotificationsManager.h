#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "meta/shared/badges/BadgeSource.h"
#include "records/menus/InGameNotificationInstance.h"
#include "records/menus/InGameNotificationsModel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

class GameDataManager;
class ModelBase;
class ProfileManager;
class ProfileModel;
class ScoreMultiplierManager;

/// Decides which buttons wear a badge: keeps the profile's notifications in step with every feature and answers the
/// badges' queries. It holds no data of its own; the notifications live in the current profile, which saves them.
/// Each feature's notifications come from its source (`BadgeSource`); a source left out adds nothing. Owned by
/// `AppManagers` for the life of the process; main thread only.
class InGameNotificationsManager : public Trackable {
public:
    explicit InGameNotificationsManager(ProfileManager& profiles) : _profiles(profiles) {}
    virtual ~InGameNotificationsManager() = default;

    /// Once: keeps the sources, and subscribes to what makes the notifications change.
    void Initialize(GameDataManager& gameData, ScoreMultiplierManager& multipliers, BadgeSources sources);
    /// Rebuilds every derived notification and raises `OnChange` once.
    void GatherNotifications();

    /// Adds it, or moves its expiration; an expired one shows again. The minimum date-time means none.
    void AddOrUpdateNotification(const std::string& id, UINotificationType type, DateTime expirationDate,
                                 bool canBeSeen);
    void RemoveNotification(const std::string& id, UINotificationType type);
    void RefreshPermanentNotification(const std::string& id, UINotificationType type, bool isVisible, bool canBeSeen);
    /// The first of that type at or below `id`, seen or not; null when none.
    Shared<InGameNotificationInstance> GetNotification(const std::string& id, UINotificationType type) const;
    /// In model order. An empty filter gives nothing.
    std::vector<Shared<InGameNotificationInstance>> GetNotifications(std::string_view filter, bool includeSeen) const;
    void ClearNotification(InGameNotificationInstance& instance, bool doNotify);
    /// Marks as seen whatever is unseen at or below that path.
    void ClearNotifications(const std::string& nodePath);
    void ClearNotifications(const std::vector<Shared<InGameNotificationInstance>>& notifications);
    bool IsNotificationActive(std::string_view nodePath, bool includeSeen) const;

    bool AreStoreNotifications() const { return IsNotificationActive(CategoryShopPath, false); }
    bool AreOfferNotifications() const { return IsNotificationActive(CategoryOffersPath, false); }
    bool AreMissionsNotifications() const { return IsNotificationActive(CategoryMissionsPath, false); }
    bool AreAchievementsNotifications() const { return IsNotificationActive(CategoryAchievementsPath, false); }

    static bool FilterMatchesPath(std::string_view filter, std::string_view path);
    /// Whether a profile is loaded, whose notifications these are.
    bool HasProfile() const { return Model() != nullptr; }
    /// Raises `OnChange`, unless a gather is under way.
    void TryToBroadcastChange();
    /// Removes every notification that `which` picks, without telling the badges.
    void RemoveNotifications(FunctionRef<bool(const InGameNotificationInstance&)> which);
    /// Until when the first source that claims the item shows its event badge; nothing when none shows one. The
    /// season is asked first, then the live events, then the challenges.
    std::optional<DateTime> EventBadgeEnd(const CharacterData& character, bool owned) const;
    std::optional<DateTime> EventBadgeEnd(const BoardData& board, bool owned) const;

    // The sources, each of which a trigger may run alone.
    /// One badge a mail not yet read; the mailbox tells it each time its mail changes.
    void ShowUnreadMail(int unread);
    void AddMailNotification(int index);
    void AddOrUpdateCalendarNotifications();
    void AddOrUpdateMissionsNotification();
    void AddChallengesNotifications();
    void AddAchievementNotifications();
    void RefreshTopRunNotification();
    void AddCharacterNotifications();
    void AddBoardNotifications();
    void AddMeMainNotifications();
    void AddFreeLootboxNotifications();
    void AddSeasonHuntNotifications();
    void AddPromotionNotifications();

    Event<> OnChange; ///< After any change; every badge listens.

private:
    static constexpr std::string_view CategoryShopPath = "shop.store";
    static constexpr std::string_view CategoryOffersPath = "shop.offers";
    static constexpr std::string_view CategoryMissionsPath = "quests.missions";
    static constexpr std::string_view CategoryAchievementsPath = "quests.achievements";

    /// Null before a profile is loaded.
    InGameNotificationsModel* Model() const;
    void HandleProfileLoaded(ProfileModel& profile);
    void HandleTopRunChanged(ModelBase&) { RefreshTopRunNotification(); }
    void HandleChallengesChanged();
    void AddDailyEventNotification();
    /// Runs that source, when there is one.
    void Tell(const Shared<BadgeSource>& source);
    template <class Item>
    std::optional<DateTime> FirstEventBadgeEnd(const Item& item, bool owned) const;
    /// The main badge at `mainPath`, while anything under `category` is unseen.
    void RefreshMainNotification(std::string_view category, const std::string& mainPath);

    ProfileManager& _profiles;
    BadgeSources _sources;
    bool _stopBroadcasting = false;
    Shared<ModelBase> _topRunModel; ///< Whose changes run the Top Run source.
};

} // namespace VORN::Tarnox
