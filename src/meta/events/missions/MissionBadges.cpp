/*
 * Keeps the mission badges in step with the number of completed missions still unclaimed.
 * TellBadges writes one notification for each index below that number, removes those from it
 * upward and then broadcasts; WatchBadges has the caller's callback run whenever mission progress
 * updates.
 */
#include "meta/events/missions/MissionBadges.h"

#include "meta/events/missions/MissionsManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/menus/InGameNotificationsHelper.h"

#include <algorithm>
#include <charconv>

namespace VORN::Tarnox {

void MissionBadges::TellBadges(InGameNotificationsManager& badges) {
    using Helper = InGameNotificationsHelper;
    if (!badges.HasProfile())
        return;
    // A negative count is treated as 0, which adds nothing and removes every numbered badge.
    const int unclaimed = std::max(0, _missions.UnclaimedCompletedMissions());
    for (int index = 0; index < unclaimed; ++index)
        badges.AddOrUpdateNotification(Helper::MissionCompletedNotification(index), UINotificationType::Generic,
                                       DateTime(), true);
    // Every index from the count up goes, so that the badge never counts a mission already claimed.
    const std::string prefix =
        Helper::BuildNotificationPath({Helper::CategoryMissions, Helper::NodeMissionCompleted, ""});
    // With 2 unclaimed missions, indices 0 and 1 stay and a path ending in 2 or 5 goes.
    badges.RemoveNotifications([&](const InGameNotificationInstance& instance) {
        if (instance.Type != UINotificationType::Generic || !instance.Path.starts_with(prefix))
            return false;
        const std::string_view number = std::string_view(instance.Path).substr(prefix.size());
        int index = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
        // The whole rest of the path must be a number. One ending in "3x" stops early at the "x"
        // and is kept.
        return error == std::errc() && end == number.data() + number.size() && index >= unclaimed;
    });
    badges.TryToBroadcastChange();
}

void MissionBadges::WatchBadges(Trackable& badges, const std::function<void()>& changed) {
    // The callback is copied into the listener, as the reference passed in may not outlive this
    // call.
    _missions.OnProgressUpdated.Add(&badges, [changed] { changed(); });
}

} // namespace VORN::Tarnox
