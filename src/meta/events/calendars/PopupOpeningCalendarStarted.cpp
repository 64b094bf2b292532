/*
 * Queues the popup entry's own view on whichever calendar is active when the entry opens, and does
 * nothing if there is none by then.
 */
#include "meta/events/calendars/PopupOpeningCalendarStarted.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/calendars/CalendarStateInfo.h"
#include "records/AppManagers.h"
#include "records/menus/PopupData.h"
#include "records/menus/PopupEntry.h"
#include "records/requirements/RequirementsFactory.h"
#include "ui/UIManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"

namespace VORN::Tarnox {

void PopupOpeningCalendarStarted::Open(const PopupEntry& entry) {
    const Shared<CalendarInstanceData> active = AppManagers::Calendars().GetActiveCalendar();
    if (!active)
        return;
    // The info holds a shared pointer, so the queued view keeps its calendar instance even if the
    // manager lets go of it.
    auto info = New<CalendarStateInfo>();
    info->InstanceData = active;
    UIManager::Navigation().QueueNavigation(entry.ViewConfig, info);
}

} // namespace VORN::Tarnox
