/*
 * Turns achievements ready for collection into notifications and reports a change whenever the
 * achievements' state is saved.
 */
#include "meta/events/achievements/AchievementBadges.h"

#include "meta/events/achievements/Achievement.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"

namespace VORN::Tarnox {

void AchievementBadges::TellBadges(InGameNotificationsManager& badges) {
    for (const Shared<Achievement>& achievement : _achievements.AllAchievements())
        if (achievement->IsGoalReached() && !_achievements.IsAchievementCompleted(*achievement))
            badges.AddOrUpdateNotification(achievement->NotificationPath(), UINotificationType::Generic, DateTime(),
                                           true);
}

void AchievementBadges::WatchBadges(Trackable& badges, const std::function<void()>& changed) {
    // The listener is registered under the badges object and holds its own copy of the callback,
    // since the reference parameter need not outlive this call.
    _achievements.AchievementsStateSaved.Add(&badges, [changed] { changed(); });
}

} // namespace VORN::Tarnox
