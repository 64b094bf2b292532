/*
 * Picks the store's opening tab from the current notifications and hands it over in a fresh
 * TabbedSliceStateInfo at each request.
 */
#include "meta/store/ShopNavigationContext.h"

#include "core/Reflect.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

Shared<StateInfo> ShopNavigationContext::GetStateInfo() const {
    return New<TabbedSliceStateInfo>(GetDefaultIndex());
}

int ShopNavigationContext::GetDefaultIndex() const {
    const InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    // Store news alone gives _storeIndex (1 by default); offer news, both kinds or none give
    // _offersIndex (0).
    return notifications.AreStoreNotifications() && !notifications.AreOfferNotifications() ? _storeIndex : _offersIndex;
}

VORN_REFLECT(ShopNavigationContext, TabbedNavigationContext) {
    FIELDS(_offersIndex, _storeIndex);
}

} // namespace VORN::Tarnox
