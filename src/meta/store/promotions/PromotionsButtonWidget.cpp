/*
 * Fills the promotion buttons of the home screen and decides whether the free token box and cross
 * promotion buttons show. Each refresh runs three independent steps that read the shop and cross
 * promotion managers afresh. The promotion and cross promotion steps hide their buttons first, so
 * nothing stays visible from an earlier refresh.
 */
#include "meta/store/promotions/PromotionsButtonWidget.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "meta/ads/controls/CrossPromotionButton.h"
#include "meta/ads/crosspromo/CrossPromoPopupManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/PromotionMenuButton.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/CrossPromotionPopupEntry.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/time/AppTime.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/schemas/TimerColorReceiver.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void PromotionsButtonWidget::ShowPromotions() {
    ShowGenericPromotions();
    ShowFreeTokenButton();
    ShowXPromoButton();
}

void PromotionsButtonWidget::ShowGenericPromotions() {
    for (const Ref<PromotionMenuButton>& button : _promotionButtons)
        if (button)
            button->Owner().SetActive(false);
    // The slot moves on only when a promotion qualifies, so skipped promotions leave no gap. With
    // three buttons set and five promotions of which the second is invalid, the first, third and
    // fourth take the buttons and the fifth ends the loop.
    auto slot = _promotionButtons.begin();
    for (const Shared<ScheduledPromotionData>& promotion : AppManagers::Shop().ResolvedPromotions) {
        if (slot == _promotionButtons.end())
            return;
        if (!promotion || !ShopManager::IsValidPromotion(*promotion, DisplayInfoType::HomeButton) ||
            !promotion->PromotionData || ShopManager::ArePromotionProductsOwned(*promotion->PromotionData))
            continue;
        if (!*slot) {
            ++slot;
            continue;
        }
        (*slot)->Owner().SetActive(true);
        (*slot)->SetData(promotion->PromotionData->HomeButtonPromotionDisplayData, promotion);
        ++slot;
    }
}

void PromotionsButtonWidget::ShowFreeTokenButton() {
    if (_freeTokenBoxButton)
        _freeTokenBoxButton->SetActive(!ShopManager::HasCollectedFreeTokenBox());
}

void PromotionsButtonWidget::ShowXPromoButton() {
    if (!_crossPromotionButton)
        return;
    // Hidden up front, so each early way out below leaves the button off.
    _crossPromotionButton->Owner().SetActive(false);
    CrossPromoPopupManager& promotions = AppManagers::CrossPromotions();
    Shared<CrossPromotionPopupEntry> best;
    // The strict comparison keeps the earlier entry on a tie: priorities 2, 5, 5 pick the second
    // entry.
    for (const auto& entry : promotions.GetCrossPromotionsToShow(PopupPlacement::Pre, true))
        if (!best || entry->Priority > best->Priority)
            best = entry;
    if (!best)
        return;
    // The button needs both the winning entry and the entry it is associated with. If that one is
    // not found or Initialize refuses the pair, no lower priority entry is tried.
    const Shared<CrossPromotionPopupEntry> related = promotions.GetEntryById(best->AssociatedPromotion);
    if (related && _crossPromotionButton->Initialize(best, related))
        _crossPromotionButton->Owner().SetActive(true);
}

VORN_REFLECT(PromotionsButtonWidget, Component) {
    FIELDS(_promotionButtons, _freeTokenBoxButton, _crossPromotionButton);
}

} // namespace VORN::Tarnox
