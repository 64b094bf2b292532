/*
 * Leaves the whole choice to PromotionsHelper; the popup entry is not read.
 */
#include "meta/store/promotions/PopupOpeningPromotions.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/promotions/PromotionsHelper.h"

namespace VORN::Tarnox {

void PopupOpeningPromotions::Open(const PopupEntry& /*entry*/) {
    PromotionsHelper::TryShowPromotionPopup();
}

} // namespace VORN::Tarnox
