/*
 * Decides when the daily event's popup is due and opens it; both classes must share one
 * requirement object, or a popup once opened would still count as due.
 */
#include "meta/events/live/DailyEventPopups.h"

#include "meta/events/live/LiveEventInstance.h"
#include "meta/events/live/LiveEventsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/menus/UISeenModel.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

bool DailyEventPopupRequirement::Validate(PopupPlacement) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    const Shared<LiveEventInstance> daily = AppManagers::LiveEvents().GetActiveDailyEvent();
    // The profile remembers the last event seen, while _shown lasts only as long as this object.
    return profile && daily && daily->EventId != profile->UISeen->LastSeenDailyEvent &&
           !_shown.contains(daily->EventId);
}

void PopupOpeningDailyEvent::Open(const PopupEntry& entry) {
    const Shared<LiveEventInstance> daily = AppManagers::LiveEvents().GetActiveDailyEvent();
    // Asked for again, as the event may have ended since Validate.
    if (!daily)
        return;
    _requirement->MarkShown(daily->EventId);
    UIManager::Navigation().QueueNavigation(entry.ViewConfig);
}

} // namespace VORN::Tarnox
