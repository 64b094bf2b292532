/*
 * Finds a calendar by id, or the active one, and queues the calendar popup with it as the state.
 */
#include "meta/events/calendars/BasePopupOpeningCalendar.h"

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
namespace {

constexpr const char* CalendarPopupView = "ui_calendar_popup_view";
} // namespace

void BasePopupOpeningCalendar::ShowCalendar(const PopupEntry&, std::string_view calendarId) {
    const CalendarManager& calendars = AppManagers::Calendars();
    const Shared<CalendarInstanceData> calendar =
        calendarId.empty() ? calendars.GetActiveCalendar() : calendars.GetCalendar(calendarId);
    if (!calendar)
        return;
    auto info = New<CalendarStateInfo>();
    info->InstanceData = calendar;
    // The popup is queued, not opened on the spot. The state shares ownership of the instance, so
    // it stays alive even if CalendarManager::ProcessCalendars drops it from the profile before
    // the popup appears.
    UIManager::Navigation().QueueNavigation(CalendarPopupView, info);
}

} // namespace VORN::Tarnox
