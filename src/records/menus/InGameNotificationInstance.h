#pragma once

#include "records/profile/ModelBase.h"

#include <string>
#include <string_view>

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

} // namespace VORN::Tarnox
