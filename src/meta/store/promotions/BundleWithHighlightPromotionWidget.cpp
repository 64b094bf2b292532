/*
 * Adds a second view to the default promotion tile: the first item of the first product, shown in
 * its own reward widget. Cleanup, render setup and product building each run the base version
 * first and then do the same for that widget. The widget is optional, and without it the tile
 * behaves like its base, apart from the warnings about missing products or items.
 */
#include "meta/store/promotions/BundleWithHighlightPromotionWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ProductWidget.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void BundleWithHighlightPromotionWidget::CleanupElement() {
    DefaultPromotionShopWidget::CleanupElement();
    if (_highlightedItemWidget)
        _highlightedItemWidget->Cleanup();
}

void BundleWithHighlightPromotionWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                           Ref<Camera> orthoCamera,
                                                           Delegate<bool> onViewportCatcherChange) {
    // The base gets copies of renderCamera and modelRoot because the highlighted widget needs them
    // afterwards. The other two arguments are not used again and can be moved.
    DefaultPromotionShopWidget::SetRenderElements(renderCamera, modelRoot, std::move(orthoCamera),
                                                  std::move(onViewportCatcherChange));
    if (_highlightedItemWidget)
        _highlightedItemWidget->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
}

// The base fills the product card with the whole product, then the highlight takes one item from
// it. For a product with a sword and 100 coins, in that order, the card gets both and the
// highlight gets the sword.
void BundleWithHighlightPromotionWidget::BuildProducts() {
    DefaultPromotionShopWidget::BuildProducts();
    if (PromotionData->ProductsData.empty())
        return AppLegacyLoggers::Instance().UI.Warning(
            "BundleWithHighlightPromotionWidget - Promotion contains no products or haven't been initialized.");
    const Shared<Tarnox::ProductData>& first = PromotionData->ProductsData.front();
    // The product entry itself may be null, so that is tested before its items are read.
    if (!first || first->Items.empty()) {
        AppLegacyLoggers::Instance().UI.Warning(
            "BundleWithHighlightPromotionWidget - Promotion product needs at least 1 item!");
        return;
    }
    // An item entry may also be null, and is then skipped without a warning.
    if (_highlightedItemWidget && first->Items.front())
        _highlightedItemWidget->SetData(*first->Items.front(), false, true);
}

VORN_REFLECT(BundleWithHighlightPromotionWidget, DefaultPromotionShopWidget) {
    FIELDS(_highlightedItemWidget);
}

} // namespace VORN::Tarnox
