/*
 * Turns a waiting external request into a promotion popup.
 */
#include "meta/store/promotions/PopupOpeningExternalPromotion.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

void PopupOpeningExternalPromotion::Open(const PopupEntry& entry) {
    PopupManager& popups = AppManagers::Popups();
    // Read before the removal below, which would otherwise discard the ID. With no request
    // waiting, an empty ID is passed on to ShowPromotion.
    const std::string promotionId = popups.GetExternalPopupRequest(RequestId).value_or("");
    popups.RemoveExternalPopupRequest(RequestId);
    ShowPromotion(entry, promotionId);
}

} // namespace VORN::Tarnox
