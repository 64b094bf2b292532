#pragma once

#include "meta/shared/badges/BadgeSource.h"

namespace VORN::Tarnox {

class SeasonHuntManager;

/// One badge for each unlocked tier whose main reward waits; and the season's rewards wear an event badge until the
/// season ends.
class SeasonHuntBadges final : public BadgeSource {
public:
    explicit SeasonHuntBadges(SeasonHuntManager& seasonHunt) : _seasonHunt(seasonHunt) {}

    void TellBadges(InGameNotificationsManager& badges) override;
    ItemBadgeTime EventBadgeOn(const CharacterData& character, bool owned) const override;
    ItemBadgeTime EventBadgeOn(const BoardData& board, bool owned) const override;

private:
    SeasonHuntManager& _seasonHunt;
};

} // namespace VORN::Tarnox
