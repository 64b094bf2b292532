/*
 * Holds a bundle's card and the shop tiles for bundles and for promotions of separate items. The
 * card adds thumbnails and a contents panel to the product card. The tiles differ in where their
 * content comes from: the cell's product, the next value pack, which is asked from ShopManager
 * anew at each refresh, or the products of a promotion. Overrides that extend a base step run it
 * first and then set their own parts. Click handlers are registered under the widget itself, which
 * is how rebinding and cleanup find them again.
 */
#include "meta/store/widgets/BundleWidgets.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/scheduler/SchedulerManager.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/widgets/PromotionInfoWidgets.h"
#include "meta/store/widgets/ThumbnailWidgets.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void BundleWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    // The base call must not move from these references, since the row below is given the same
    // camera and root.
    ProductWidget::SetRenderElements(renderCamera, modelRoot);
    if (_thumbnailsElasticRowWidget)
        _thumbnailsElasticRowWidget->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
}

void BundleWidget::Cleanup() {
    ProductWidget::Cleanup();
    if (_thumbnailsElasticRowWidget)
        _thumbnailsElasticRowWidget->Cleanup();
    if (_infoButton)
        _infoButton->OnClick.RemoveAll(this);
    if (_infoWidget)
        _infoWidget->Close();
}

bool BundleWidget::ShowsInfoButton() const {
    const Shared<Tarnox::ProductData>& product = ProductData();
    // For an unowned bundle of consumables only, the result depends on the mode: true with
    // AlwaysShow, false with ShowIfContainsNonConsumable.
    return product && !IsOwned() &&
           (product->ContainsNonConsumable() || _infoButtonDisplayMode == InfoButtonDisplayMode::AlwaysShow);
}

void BundleWidget::SetProductItemVisuals(const Tarnox::ProductData& product) {
    ProductWidget::SetProductItemVisuals(product);
    if (_thumbnailsElasticRowWidget)
        _thumbnailsElasticRowWidget->SetData(_onlyShowConsumables ? product.GetConsumablesInBundle() : product.Items);
    if (!_infoButton)
        return;
    // Without a panel the button would have nothing to open, so it is hidden whatever the product
    // holds.
    const bool shown = _infoWidget && ShowsInfoButton();
    _infoButton->Owner().SetActive(shown);
    // Runs even when the button ends up hidden, so that a handler bound for an earlier product
    // does not stay behind.
    _infoButton->OnClick.RemoveAll(this);
    if (!_infoWidget)
        return;
    if (shown)
        _infoButton->OnClick.Add(this, [this] { HandleInfoButtonClicked(); });
    _infoWidget->Close();
}

void BundleWidget::HandleInfoButtonClicked() {
    if (const Shared<Tarnox::ProductData>& product = ProductData(); product && _infoWidget)
        _infoWidget->SetData(product->Items, _infoButton ? Ref<Transform>(&_infoButton->GetTransform()) : nullptr);
}

bool BundleShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    if (!_isValuePack)
        return ProductShopWidget::ShouldShowWidget(data);
    // With packs A, B and C of which A is owned, the next one is B, so just the tile whose cell
    // holds B passes. Once B is owned too, the same check passes for C.
    const Shared<Tarnox::ProductData> next = ShopManager::GetNextValuePackProduct();
    const Shared<Tarnox::ProductData> own = data.Product();
    return next && own && next->Id == own->Id;
}

// The cell is not consulted, because the pack shown does not come from it; one unowned pack is
// enough to keep the tile.
bool DynamicBundleShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData&) {
    return ShopManager::GetNextValuePackProduct() != nullptr;
}

void DynamicBundleShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    // Set after the base refresh, so that the next pack replaces any product bound there. The
    // card, the price and the ownership check below then all refer to the same pack.
    ProductData = ShopManager::GetNextValuePackProduct();
    if (!ProductData)
        return;
    if (_productWidget)
        _productWidget->SetData(ProductData);
    if (_purchaseFlowButton) {
        // Refresh runs again after each purchase that leaves a further pack; without the removal,
        // handlers would pile up and one click would start several purchases.
        _purchaseFlowButton->OnClick.RemoveAll(this);
        _purchaseFlowButton->OnClick.Add(this, [this] { HandleOnClickPurchaseButton(); });
    }
    if (_purchaseDisplay && ProductData->Cost)
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *ProductData->Cost,
                                  AppManagers::Shop().IsProductOwned(*ProductData));
}

void DynamicBundleShopWidget::HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) {
    if (!product || !ShopWidgetData)
        return;
    // Relies on the bought pack already counting as owned. With packs A and B, buying A makes B
    // the next one and the tile refreshes to it; buying B leaves none, and the tile is hidden.
    if (ShopManager::GetNextValuePackProduct())
        return Refresh();
    Owner().SetActive(false);
    // Called after the tile is switched off, so that the layout is worked out without it.
    _onUpdateLayout(Ref<ShopWidget>(this));
}

void DynamicBundleShopWidget::CleanupElement() {
    ProductShopWidget::CleanupElement();
    if (_purchaseFlowButton)
        _purchaseFlowButton->OnClick.RemoveAll(this);
}

void ThreeSeparateItemsShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                     Ref<Camera> orthoCamera, Delegate<bool> onViewportCatcherChange) {
    // The first two arguments are copied because the loop below hands them to every reward widget;
    // the other two are not used again and can be moved.
    ProductShopWidget::SetRenderElements(renderCamera, modelRoot, std::move(orthoCamera),
                                         std::move(onViewportCatcherChange));
    for (const Ref<BaseRewardWidget>& widget : _rewardItemWidgets)
        if (widget)
            widget->SetRenderElements(renderCamera, modelRoot);
}

void ThreeSeparateItemsShopWidget::CleanupElement() {
    ProductShopWidget::CleanupElement();
    for (const Ref<BaseRewardWidget>& widget : _rewardItemWidgets)
        if (widget)
            widget->Cleanup();
}

void ThreeSeparateItemsShopWidget::BuildPromotion() {
    ProductShopWidget::BuildPromotion();
    if (!PromotionDisplayData)
        return;
    const std::vector<Shared<Tarnox::ProductData>>& products = PromotionData->ProductsData;
    // A background image id selects the single picture; an empty id selects the separate items.
    const bool picture = !PromotionDisplayData->BackgroundImageId.empty();
    // Each part is set both ways, so that a pooled tile keeps nothing of the promotion it showed before.
    if (_promotedImage)
        _promotedImage->SetEnabled(picture);
    if (_productsRoot)
        _productsRoot->SetActive(!picture);
    if (!picture) {
        // The loop below uses one index for both lists, so they must be equally long. Two products
        // for three widgets, for example, end the build here, before the badge and the time left
        // are set.
        if (products.size() != _rewardItemWidgets.size())
            return AppLegacyLoggers::Instance().UI.Warning(Format(
                "Different number of reward item widgets and products for {0}. Please fix! Products: {1} Reward item "
                "widgets: {2}",
                Owner().Name(), products.size(), _rewardItemWidgets.size()));
        for (size_t i = 0; i < products.size(); ++i) {
            // A missing product, or one without items, gives null here, which hides its picture
            // while the others keep their places.
            const Shared<RewardItemData> item =
                products[i] && !products[i]->Items.empty() ? products[i]->Items.front() : nullptr;
            if (_rewardItemWidgets[i])
                _rewardItemWidgets[i]->Owner().SetActive(item != nullptr);
            if (item && _rewardItemWidgets[i])
                _rewardItemWidgets[i]->SetData(*item);
        }
    } else if (_promotedImageLoader) {
        _currentPromotionSprite = PromotionDisplayData->BackgroundImageId;
        _promotedImageLoader->Request(_currentPromotionSprite, nullptr);
    }

    if (_badgeRoot) {
        const int amount = PromotionData->AdvertisedAddedValueAmount;
        const std::string key =
            PromotionDisplayData->SharedDisplayData ? PromotionDisplayData->SharedDisplayData->AddedValueTextKey : "";
        // An amount of 0 or less hides the badge and needs no text, so a missing key is reported
        // just for a badge that is shown.
        _badgeRoot->SetActive(amount >= 1);
        if (amount >= 1 && key.empty())
            AppLegacyLoggers::Instance().UI.Warning(
                "You are trying to refresh the text of the badge but the config doesn't contain a localization key");
        else if (amount >= 1 && _badgeText)
            _badgeText->SetText([key, amount] { return Format(AppManagers::Localization().GetString(key), amount); });
    }
    if (_timeIndicator && ScheduledPromotionData->TimeSlot())
        _timeIndicator->SetTargetTime(SchedulerManager::GetTimeSlotStatus(ScheduledPromotionData->TimeSlot()).EndTime);
}

VORN_ENUM(InfoButtonDisplayMode, AlwaysShow, ShowIfContainsNonConsumable);

VORN_REFLECT(BundleWidget, ProductWidget) {
    FIELDS(_onlyShowConsumables, _thumbnailsElasticRowWidget, _infoButtonDisplayMode, _infoWidget, _infoButton);
}
VORN_REFLECT(BundleShopWidget, ProductShopWidget) {
    FIELDS(_isValuePack);
}
VORN_REFLECT(DynamicBundleShopWidget, ProductShopWidget) {
    FIELDS(_purchaseDisplay, _purchaseFlowButton);
}
VORN_REFLECT(ThreeSeparateItemsShopWidget, ProductShopWidget) {
    FIELDS(_productsRoot, _rewardItemWidgets, _promotedImage, _promotedImageLoader, _timeIndicator, _badgeRoot,
           _badgeText, _currentPromotionSprite);
}

} // namespace VORN::Tarnox
