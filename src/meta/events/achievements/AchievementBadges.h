#pragma once

#include "meta/shared/badges/BadgeSource.h"

namespace VORN::Tarnox {

class AchievementsManager;

/// One badge for each achievement whose goal is reached and whose reward waits; asked again as their state is saved.
class AchievementBadges final : public BadgeSource {
public:
    explicit AchievementBadges(AchievementsManager& achievements) : _achievements(achievements) {}

    void TellBadges(InGameNotificationsManager& badges) override;
    void WatchBadges(Trackable& badges, const std::function<void()>& changed) override;

private:
    AchievementsManager& _achievements;
};

} // namespace VORN::Tarnox
