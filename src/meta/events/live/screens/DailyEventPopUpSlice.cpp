/*
 * Shows the panel of the active daily event while the popup is open, leaving the making, timing
 * and cleaning up to the display it shares with the tab.
 */
#include "meta/events/live/screens/DailyEventPopUpSlice.h"

#include <algorithm>

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "meta/events/live/LiveEventInstance.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/events/live/screens/DailyEventPanel.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/menus/UISeenModel.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {

void DailyEventPopUpSlice::PrepareShow() {
    Slice::PrepareShow();
    if (const Shared<LiveEventInstance> daily = AppManagers::LiveEvents().GetActiveDailyEvent()) {
        // The popup has no configured view id as the tab does, so it reports the navigation's
        // current view to the channel.
        _display.Show(*daily, _panelMappings, _panelRoot, _renderCamera, _renderModelsRoot, _navigationToTabEvent,
                      UIManager::Navigation().CurrentViewId());
    }
}

void DailyEventPopUpSlice::PrepareHide() {
    // Only stops the panel's loading, before the base hides the slice. The panel object itself
    // stays until the next Show replaces it.
    _display.Cleanup();
    Slice::PrepareHide();
}

void DailyEventPopUpSlice::Update() {
    _display.UpdateTimeIndicator();
}
VORN_REFLECT(DailyEventPopUpSlice, Slice) {
    FIELDS(_panelMappings, _panelRoot, _renderCamera, _renderModelsRoot, _navigationToTabEvent);
}

} // namespace VORN::Tarnox
