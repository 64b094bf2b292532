#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "records/menus/InGameNotificationsModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

class AvailableBoard;
class AvailableCharacter;
class ModelBase;
class ProfileModel;

/// Decides which buttons wear a badge: keeps the profile's notifications in step with every feature and answers the
/// badges' queries. It holds no data of its own; the notifications live in the current profile, which saves them.
/// Owned by `AppManagers` for the life of the process; main thread only.
class InGameNotificationsManager : public Trackable {
public:
    virtual ~InGameNotificationsManager() = default;

    /// Once: subscribes to what makes the notifications change.
    void Initialize();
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

    virtual void RefreshNotifications(const AvailableCharacter& character);
    virtual void RefreshNotifications(const AvailableBoard& board);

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
    void TryToBroadcastChange();
    void HandleProfileLoaded(ProfileModel& profile);
    void HandleTopRunChanged(ModelBase&) { RefreshTopRunNotification(); }
    void HandleChallengesChanged();
    void AddDailyEventNotification();
    /// The main badge at `mainPath`, while anything under `category` is unseen.
    void RefreshMainNotification(std::string_view category, const std::string& mainPath);

    bool _stopBroadcasting = false;
    Shared<ModelBase> _topRunModel; ///< Whose changes run the Top Run source.
};

} // namespace VORN::Tarnox
