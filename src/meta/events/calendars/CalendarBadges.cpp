/*
 * Sets the active calendar's two permanent badges from the manager's state and passes calendar
 * updates on, so that the badges are worked out again.
 */
#include "meta/events/calendars/CalendarBadges.h"

#include "meta/events/calendars/CalendarManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarModel.h"
#include "records/menus/InGameNotificationsHelper.h"

namespace VORN::Tarnox {

void CalendarBadges::TellBadges(InGameNotificationsManager& badges) {
    using Helper = InGameNotificationsHelper;
    const Shared<CalendarInstanceData> calendar = _calendars.GetActiveCalendar();
    if (!calendar)
        return;
    // IsDailyGiftCollected is also true when no day counts as today's gift, so the badge is off
    // then as well.
    badges.RefreshPermanentNotification(Helper::CalendarDailyGiftUnclaimed(), UINotificationType::Generic,
                                        !_calendars.IsDailyGiftCollected(*calendar), true);
    badges.RefreshPermanentNotification(Helper::CalendarMegaRewardUnclaimed(), UINotificationType::Generic,
                                        calendar->HasUnclaimedMegaReward(), true);
}

void CalendarBadges::WatchBadges(Trackable& badges, const std::function<void()>& changed) {
    // The listener is registered under the badges object, and the callback is copied because the
    // parameter is only a reference.
    _calendars.OnCalendarUpdate.Add(&badges, [changed] { changed(); });
}

} // namespace VORN::Tarnox
