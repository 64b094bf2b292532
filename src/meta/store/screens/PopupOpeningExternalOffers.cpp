/*
 * Answers an external request for the offers by taking it off the popup manager's list and then
 * queuing navigation to the store, with the tab index as the payload.
 */
#include "meta/store/screens/PopupOpeningExternalOffers.h"

#include "core/Reflect.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/navigation/TabbedSliceStateInfo.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void PopupOpeningExternalOffers::Open(const PopupEntry&) {
    AppManagers::Popups().RemoveExternalPopupRequest(RequestId);
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiStoreView, New<TabbedSliceStateInfo>(OffersTabIndex));
}

} // namespace VORN::Tarnox
