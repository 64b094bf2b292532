#pragma once

#include "core/FunctionRef.h"
#include "records/profile/ModelBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The look of a badge.
enum class UINotificationType { None, Generic, Gift, LimitedTimeOffer, Event, Sale, AdReward };

/// One badge, identified by its path and type together. The path mirrors the menu tree.
struct InGameNotificationInstance {
    std::string Path; ///< Dot-separated menu path, such as "me.characters.<id>"; an unknown one lights no badge.
    /// The badge's look; with Path it identifies the badge. An unknown name reads as None.
    UINotificationType Type = UINotificationType::None;
    DateTime CreationTime; ///< When it was raised; one in the future is dropped, as after the clock was set back.
    /// Only offers, events and sales expire: a time in the past drops them. Unread for the others.
    DateTime Expiration;
    /// The node at which the player last saw it, a prefix of Path; that hides it there and above.
    std::string SeenPath;
    bool CanBeSeen = false; ///< When false it stays until its cause is resolved.

    bool Seen() const { return SeenPath == Path; }
    bool IsExpired(DateTime now) const;
    bool IsPartiallySeen(std::string_view subPath) const;
    /// Whether that changed anything.
    bool MarkPathSeen(std::string_view nodePath);
    void Unsee() { SeenPath.clear(); }
    /// The one created earlier wins as a whole.
    void Merge(const InGameNotificationInstance& otherNotificationInstance);
};

/// The badges that lead the player through the menus to whatever wants attention.
class InGameNotificationsModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "ingame_notifications.json";

    std::string_view Identifier() const override { return "inGameNotifications"; }
    std::string_view FileName() const override { return FilePath; }

    /// The caller checks for a duplicate.
    void AddNotification(Shared<InGameNotificationInstance> instance);
    Shared<InGameNotificationInstance> GetById(std::string_view id, UINotificationType type) const;
    void Remove(std::string_view id, UINotificationType type);
    void RemoveAll(FunctionRef<bool(const InGameNotificationInstance&)> predicate);
    /// Also those created in the future, as after the clock was set back.
    void RemoveExpired(DateTime currentTime);
    void MarkAsSeen(InGameNotificationInstance& instance);

    std::vector<Shared<InGameNotificationInstance>> CurrentNotifications; ///< The badges raised and not yet resolved.
};

} // namespace VORN::Tarnox
