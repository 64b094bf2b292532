/*
 * Answers an external request for the season view by removing the request and queueing the screen.
 */
#include "meta/events/season/PopupOpeningExternalSeasonHunt.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/economy/season/SeasonHuntPanelStateInfo.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/cities/WelcomeCityPopupSlice.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void PopupOpeningExternalSeasonHunt::Open(const PopupEntry&) {
    // Removed before the navigation is queued, so the same request is not left behind to open the
    // view again.
    AppManagers::Popups().RemoveExternalPopupRequest(ExternalPopupRequestKey);
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiSeasonHuntView, New<SeasonHuntPanelStateInfo>());
}

} // namespace VORN::Tarnox
