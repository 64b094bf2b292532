/*
 * Looks a promotion id up in the schedule and passes it to PromotionsHelper when that promotion is
 * active, leaving the final decision on the popup to the helper.
 */
#include "meta/store/promotions/BasePopupOpeningPromotion.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/navigation/TabNavigation.h"

namespace VORN::Tarnox {

void BasePopupOpeningPromotion::ShowPromotion(const PopupEntry& /*entry*/, std::string_view promotionId) {
    // Open passes an empty id, so it ends here.
    if (promotionId.empty())
        return;
    const Shared<ScheduledPromotionData> promotion = ShopManager::GetScheduledPromotionData(promotionId);
    if (promotion && ShopManager::IsPromotionActive(*promotion))
        PromotionsHelper::TryShowPromotionPopup(promotionId);
}

} // namespace VORN::Tarnox
