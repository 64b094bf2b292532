#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Ref.h"

#include <functional>
#include <optional>

namespace VORN::Tarnox {

class InGameNotificationsManager;
struct BoardData;
struct CharacterData;

/// What one source says of an item's event badge.
struct ItemBadgeTime {
    bool Decides = false;          ///< False: the next source is asked.
    std::optional<DateTime> Until; ///< When it decides: the badge's end, or none for no badge at all.
};

/// What tells a badge: a feature whose state puts badges on buttons. When the badges ask, it adds, moves and removes
/// its own notifications through them; it says when it should be asked again. The features implement it beside
/// their managers, and the badges are initialised with one of each. Main thread only.
class BadgeSource {
public:
    virtual ~BadgeSource() = default;

    /// Brings this source's notifications in step with its feature.
    virtual void TellBadges(InGameNotificationsManager& badges) = 0;
    /// Once: `changed` runs whenever its notifications may have changed, for as long as `badges` lives.
    virtual void WatchBadges(Trackable& /*badges*/, const std::function<void()>& /*changed*/) {}

    /// Whether this source puts an event badge on the character or the board, and until when; by default it has no
    /// say. `owned`: the player has the item.
    virtual ItemBadgeTime EventBadgeOn(const CharacterData& /*character*/, bool /*owned*/) const { return {}; }
    virtual ItemBadgeTime EventBadgeOn(const BoardData& /*board*/, bool /*owned*/) const { return {}; }
};

/// The badges' sources, one for each feature; one left empty adds nothing.
struct BadgeSources {
    Shared<BadgeSource> Achievements;
    Shared<BadgeSource> Characters; ///< Their outfits' gifts and their event badges.
    Shared<BadgeSource> Boards;     ///< Their upgrades' gifts and their event badges.
    Shared<BadgeSource> FreeGifts;  ///< The free loot box, the free token box and the weekly social gift.
    Shared<BadgeSource> SeasonHunt; ///< Asked first of an item's event badge.
    Shared<BadgeSource> LiveEvents; ///< The daily event; asked second of an item's event badge.
    Shared<BadgeSource> Challenges; ///< Asked last of an item's event badge.
    Shared<BadgeSource> Promotions;
    Shared<BadgeSource> Missions;
    Shared<BadgeSource> Calendar; ///< Not part of a gather; it follows its own changes.
};

} // namespace VORN::Tarnox
