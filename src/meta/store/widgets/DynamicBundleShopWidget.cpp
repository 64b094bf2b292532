/*
 * Shows whichever value pack the shop manager names as next, whatever product the cell itself
 * holds. Each refresh asks for that pack again and rebinds the buy button, and a completed
 * purchase either refreshes the tile or hides it and reports the layout change. Cleanup unbinds
 * the button, and the next refresh that finds a pack binds it again.
 */
#include "meta/store/widgets/DynamicBundleShopWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/purchase/PurchaseDisplay.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/widgets/PromotionInfoWidget.h"
#include "meta/store/widgets/ThumbnailsElasticRowWidget.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

bool DynamicBundleShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData&) {
    return ShopManager::GetNextValuePackProduct() != nullptr;
}

void DynamicBundleShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    // Must follow the inherited refresh, so that the next pack is what ProductData holds when the
    // card, the button and the price use it.
    ProductData = ShopManager::GetNextValuePackProduct();
    if (!ProductData)
        return;
    if (_productWidget)
        _productWidget->SetData(ProductData);
    if (_purchaseFlowButton) {
        // Removing before adding keeps one handler however often the tile refreshes: after three
        // refreshes, one click still starts one purchase.
        _purchaseFlowButton->OnClick.RemoveAll(this);
        _purchaseFlowButton->OnClick.Add(this, [this] { HandleOnClickPurchaseButton(); });
    }
    if (_purchaseDisplay && ProductData->Cost)
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *ProductData->Cost,
                                  AppManagers::Shop().IsProductOwned(*ProductData));
}

// The product is only tested for null, not compared with the pack shown. With packs A and B,
// buying A leaves B as next and refreshes the tile; buying B leaves none, so the tile is hidden.
void DynamicBundleShopWidget::HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) {
    if (!product || !ShopWidgetData)
        return;
    if (ShopManager::GetNextValuePackProduct())
        return Refresh();
    Owner().SetActive(false);
    // Called after the tile is inactive, so the layout can close the gap.
    _onUpdateLayout(Ref<ShopWidget>(this));
}

void DynamicBundleShopWidget::CleanupElement() {
    ProductShopWidget::CleanupElement();
    if (_purchaseFlowButton)
        _purchaseFlowButton->OnClick.RemoveAll(this);
}
VORN_REFLECT(DynamicBundleShopWidget, ProductShopWidget) {
    FIELDS(_purchaseDisplay, _purchaseFlowButton);
}

} // namespace VORN::Tarnox
