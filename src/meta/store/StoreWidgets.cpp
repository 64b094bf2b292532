#include "meta/store/StoreWidgets.h"

#include "core/Reflect.h"
#include "meta/ads/crosspromo/CrossPromoPopupManager.h"
#include "meta/ads/screens/CrossPromotionButton.h"
#include "records/AppManagers.h"
#include "records/ads/CrossPromotionPopupEntry.h"

namespace VORN::Tarnox {

VORN_REFLECT(EndRunBanner, Component) {}
void PromotionsButtonWidget::ShowPromotions() {
    ShowCrossPromotionButton();
}

void PromotionsButtonWidget::ShowCrossPromotionButton() {
    if (!_crossPromotionButton)
        return;
    _crossPromotionButton->Owner().SetActive(false);
    CrossPromoPopupManager& promotions = AppManagers::CrossPromotions();
    Shared<CrossPromotionPopupEntry> best;
    for (const auto& entry : promotions.GetCrossPromotionsToShow(PopupPlacement::Pre, true))
        if (!best || entry->Priority > best->Priority)
            best = entry;
    if (!best)
        return;
    const Shared<CrossPromotionPopupEntry> related = promotions.GetEntryById(best->AssociatedPromotion);
    if (related && _crossPromotionButton->Initialize(best, related))
        _crossPromotionButton->Owner().SetActive(true);
}

VORN_REFLECT(PromotionsButtonWidget, Component) {
    FIELDS(_crossPromotionButton);
}

} // namespace VORN::Tarnox
