#pragma once

#include "meta/shared/badges/BadgeSource.h"

namespace VORN::Tarnox {

class ChallengeManager;

/// A badge for each challenge that is newly open to the player, and one for each that waits for an action; and a
/// challenge's items wear an event badge until it ends, while not owned.
class ChallengeBadges final : public BadgeSource {
public:
    explicit ChallengeBadges(ChallengeManager& challenges) : _challenges(challenges) {}

    void TellBadges(InGameNotificationsManager& badges) override;
    void WatchBadges(Trackable& badges, const std::function<void()>& changed) override;
    ItemBadgeTime EventBadgeOn(const CharacterData& character, bool owned) const override;
    ItemBadgeTime EventBadgeOn(const BoardData& board, bool owned) const override;

private:
    ChallengeManager& _challenges;
};

} // namespace VORN::Tarnox
