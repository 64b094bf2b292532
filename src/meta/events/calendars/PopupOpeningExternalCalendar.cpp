/*
 * Takes the requested calendar id from the popup manager, clears the request, and leaves the
 * lookup and the navigation to the inherited `ShowCalendar`.
 */
#include "meta/events/calendars/PopupOpeningExternalCalendar.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/events/calendars/CalendarManager.h"
#include "records/AppManagers.h"
#include "records/menus/PopupData.h"
#include "records/menus/PopupEntry.h"

namespace VORN::Tarnox {

void PopupOpeningExternalCalendar::Open(const PopupEntry& entry) {
    PopupManager& popups = AppManagers::Popups();
    const std::optional<std::string> id = popups.GetExternalPopupRequest(ExternalPopupRequestKey);
    // `id` owns its text, so it stays usable after the removal.
    popups.RemoveExternalPopupRequest(ExternalPopupRequestKey);
    ShowCalendar(entry, id.value_or(std::string()));
}

} // namespace VORN::Tarnox
