/*
 * Gives the crew the action that opens a promotion's popup, built by PromotionsHelper without
 * naming a product.
 */
#include "meta/store/promotions/StorePromotionSource.h"

#include "meta/store/promotions/PromotionsHelper.h"

namespace VORN::Tarnox {

Delegate<> StorePromotionSource::OpenPromotion(const Shared<ScheduledPromotionData>& promotion) const {
    return PromotionsHelper::OpenPopupCallAction(promotion, nullptr, false);
}

} // namespace VORN::Tarnox
