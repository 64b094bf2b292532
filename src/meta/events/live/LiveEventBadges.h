#pragma once

#include "meta/shared/badges/BadgeSource.h"

namespace VORN::Tarnox {

class LiveEventsManager;
class ProfileManager;

/// A badge for a daily event that the player has not seen yet; and an event's items wear an event badge until it ends,
/// except those of a product event that the player owns.
class LiveEventBadges final : public BadgeSource {
public:
    LiveEventBadges(LiveEventsManager& events, ProfileManager& profiles) : _events(events), _profiles(profiles) {}

    void TellBadges(InGameNotificationsManager& badges) override;
    ItemBadgeTime EventBadgeOn(const CharacterData& character, bool owned) const override;
    ItemBadgeTime EventBadgeOn(const BoardData& board, bool owned) const override;

private:
    LiveEventsManager& _events;
    ProfileManager& _profiles;
};

} // namespace VORN::Tarnox
