/*
 * Connects the popup queue to PromotionsHelper, which decides whether a promotion popup may show
 * and opens it.
 */
#include "meta/store/promotions/PromotionPopupOpenings.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/navigation/Tabs.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

bool CustomPopupRequirementPromotions::Validate(PopupPlacement /*placement*/) {
    return PromotionsHelper::CanShowPromotionPopups();
}

void PopupOpeningPromotions::Open(const PopupEntry& /*entry*/) {
    PromotionsHelper::TryShowPromotionPopup();
}

void BasePopupOpeningPromotion::ShowPromotion(const PopupEntry& /*entry*/, std::string_view promotionId) {
    // The base class's Open passes an empty ID, so on its own it shows nothing.
    if (promotionId.empty())
        return;
    const Shared<ScheduledPromotionData> promotion = ShopManager::GetScheduledPromotionData(promotionId);
    if (promotion && ShopManager::IsPromotionActive(*promotion))
        PromotionsHelper::TryShowPromotionPopup(promotionId);
}

void PopupOpeningExternalPromotion::Open(const PopupEntry& entry) {
    PopupManager& popups = AppManagers::Popups();
    // The ID is copied out before the request is removed, and the removal comes before the attempt
    // to show, so a request for an inactive promotion doesn't stay behind. No request gives an
    // empty ID.
    const std::string promotionId = popups.GetExternalPopupRequest(RequestId).value_or("");
    popups.RemoveExternalPopupRequest(RequestId);
    ShowPromotion(entry, promotionId);
}

} // namespace VORN::Tarnox
