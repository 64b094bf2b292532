/*
 * Builds the shop tiles for promotions: a common base and variants for a single product, a bundle
 * with a highlighted item and several bundles. A refresh clears the old promotion, finds the valid
 * one for the widget data, lets TryValidatePromotion accept it and choose its display, and then
 * fills the shared parts. BuildProducts runs last, as the step where each variant fills its own
 * product widgets. Taps are resolved against whatever promotion the tile holds at that moment.
 */
#include "meta/store/promotions/PromotionShopWidgets.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/scheduler/SchedulerManager.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ProductWidgets.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// Works from the given data alone, not from the promotion the tile currently holds. A promotion
// whose products are owned is left out even while it is valid.
bool BasePromotionShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    return AppManagers::Shop().FindValidPromotionForWidget(data) &&
           !ShopManager::ArePromotionProductsOwned(data.Promotion);
}

void BasePromotionShopWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                           LayoutCallback onUpdateLayout) {
    ShopWidget::BuildElement(std::move(data), index, std::move(onUpdateLayout));
    // Attached once however often a pooled tile is bound; the listener reads the current promotion.
    if (_widgetButton && !std::exchange(_buttonBound, true))
        _widgetButton->OnClick.Add(this, &BasePromotionShopWidget::HandleOnClickPromotionButton);
}

// Both are cleared first, so if no promotion is found or validation fails, the display stays null
// and HandleOnClickPromotionButton ignores taps.
void BasePromotionShopWidget::RefreshWidget() {
    PromotionData = nullptr;
    PromotionDisplayData = nullptr;
    BuildPromotion();
}

void BasePromotionShopWidget::SetLabel(const Ref<RichTextLocalized>& label, const std::string& key) {
    if (!label)
        return;
    // An empty key hides the label instead of leaving the previous promotion's text on a reused
    // tile.
    label->Owner().SetActive(!key.empty());
    if (!key.empty())
        label->SetKey(key);
}

void BasePromotionShopWidget::BuildPromotion() {
    ScheduledPromotionData =
        ShopWidgetData ? AppManagers::Shop().FindValidPromotionForWidget(*ShopWidgetData) : nullptr;
    PromotionData = ScheduledPromotionData ? ScheduledPromotionData->PromotionData : nullptr;
    // Validation also sets PromotionDisplayData, so everything below may use both the promotion
    // and its display without null checks.
    if (!PromotionData || !TryValidatePromotion())
        return;
    // A default object stands in for missing shared texts, so the code below can read its keys
    // without testing for null each time.
    const Shared<SharedPromotionDisplayData> texts = PromotionDisplayData->SharedDisplayData
                                                         ? PromotionDisplayData->SharedDisplayData
                                                         : New<SharedPromotionDisplayData>();
    SetLabel(_promotionHeaderText, texts->HeadlineTextKey);
    SetLabel(_promotionBodyText, texts->DescriptionTextKey);

    if (_purchaseDisplay) {
        const PurchaseDisplayState state =
            PromotionsHelper::GetButtonVisualState(*PromotionDisplayData, *PromotionData);
        // The price and owned state come from the first product only. A variant may accept a
        // promotion without products, so an empty list, a null product or a missing cost falls
        // back to a default Currency.
        const Shared<Tarnox::ProductData> first =
            PromotionData->ProductsData.empty() ? nullptr : PromotionData->ProductsData.front();
        const bool owned = first && AppManagers::Shop().IsProductOwned(*first);
        _purchaseDisplay->Refresh(state, first && first->Cost ? *first->Cost : Currency(), owned);
    }

    if (_backgroundImage) {
        const bool hasBackground = !PromotionDisplayData->BackgroundImageId.empty();
        // Disabled when there is no background, so that a reused tile doesn't show the previous
        // one.
        _backgroundImage->SetEnabled(hasBackground);
        if (hasBackground && _backgroundImageLoader)
            _backgroundImageLoader->Request(PromotionDisplayData->BackgroundImageId, nullptr);
    }

    if (_badgeRoot) {
        // Shown and hidden here both ways, so that a pooled tile does not keep another promotion's badge.
        const bool showBadge = ShouldShowAddedValueLabel();
        _badgeRoot->SetActive(showBadge);
        if (showBadge && texts->AddedValueTextKey.empty())
            AppLegacyLoggers::Instance().UI.Warning(
                "You are trying to refresh the text of the badge but the config doesn't contain a localization key");
        else if (showBadge && _badgeText) {
            // The lambda captures copies of the key and amount, so it doesn't depend on the
            // promotion staying bound, and it looks up the localized string each time it is
            // called. With an amount of 50, a string "+{0}%" gives "+50%".
            const std::string key = texts->AddedValueTextKey;
            const int amount = PromotionData->AdvertisedAddedValueAmount;
            _badgeText->SetText([key, amount] { return Format(AppManagers::Localization().GetString(key), amount); });
        }
    }

    if (_colorSchemaReceiver)
        _colorSchemaReceiver->ApplySchema(texts->ColorSchema);
    else
        AppLegacyLoggers::Instance().UI.Warning(
            "[BasePromotionShopWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget and fix "
            "the null ref in case you want to apply color schemas!");

    // ScheduledPromotionData can't be null here, since PromotionData was taken from it.
    if (_timeIndicator && ScheduledPromotionData->TimeSlot())
        _timeIndicator->SetTargetTime(SchedulerManager::GetTimeSlotStatus(ScheduledPromotionData->TimeSlot()).EndTime);

    // Called only after validation has passed, which the overrides rely on when they read the
    // product list.
    BuildProducts();
}

// Overrides add their own product checks and then call this one, which picks the display. The
// entry must both be listed as a shop widget display and really be of that class; otherwise the
// display is cleared and the promotion is rejected.
bool BasePromotionShopWidget::TryValidatePromotion() {
    if (!PromotionData->ShopPromotionDisplayData.empty())
        if (auto display = std::dynamic_pointer_cast<ShopPromotionDisplayData>(
                PromotionData->GetDisplayOfType(DisplayInfoType::ShopWidget))) {
            PromotionDisplayData = std::move(display);
            return true;
        }
    PromotionDisplayData = nullptr;
    AppLegacyLoggers::Instance().UI.Error(
        Format("There is not a valid display of type SHOP for {0}", PromotionData->ID));
    return false;
}

// An amount of zero or less means there is no added value to advertise.
bool BasePromotionShopWidget::ShouldShowAddedValueLabel() const {
    return PromotionData && PromotionData->AdvertisedAddedValueAmount > 0;
}

void BasePromotionShopWidget::HandleOnClickPromotionButton() {
    if (!PromotionDisplayData)
        return;
    // The action is made at the time of the tap, so a tile that has since been rebound acts on its
    // current promotion. An empty delegate means there is nothing to do.
    if (Delegate<> action =
            PromotionsHelper::GetAction(&_purchaseFlowController, PromotionDisplayData, ScheduledPromotionData, false))
        action();
}

void BasePromotionShopWidget::OnDestroy() {
    if (_widgetButton && _buttonBound)
        _widgetButton->OnClick.RemoveAll(this);
    ShopWidget::OnDestroy();
}

void DefaultPromotionShopWidget::CleanupElement() {
    BasePromotionShopWidget::CleanupElement();
    if (_productWidget)
        _productWidget->Cleanup();
}

std::string DefaultPromotionShopWidget::GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) {
    return InGameNotificationsHelper::StoreLimitedTimeProducts(data.Promotion);
}

bool DefaultPromotionShopWidget::TryValidatePromotion() {
    // BuildProducts calls front() on this list, which is undefined for an empty vector, so such a
    // promotion has to be rejected here.
    if (PromotionData->ProductsData.empty()) {
        AppLegacyLoggers::Instance().UI.Error(
            Format("Promotion {0} has no products! It that's intended, it shouldn't use widget {1}", PromotionData->ID,
                   Owner().Name()));
        return false;
    }
    return BasePromotionShopWidget::TryValidatePromotion();
}

// The product widget's own tap goes to the same handler as the tile's button, so both start the
// promotion's action.
void DefaultPromotionShopWidget::BuildProducts() {
    if (_productWidget)
        _productWidget->SetData(PromotionData->ProductsData.front(),
                                [this](const Shared<Tarnox::ProductData>&) { HandleOnClickPromotionButton(); });
}

void BundleWithHighlightPromotionWidget::CleanupElement() {
    DefaultPromotionShopWidget::CleanupElement();
    if (_highlightedItemWidget)
        _highlightedItemWidget->Cleanup();
}

// Only the camera and the model root are passed on, to the highlighted item; the other two
// arguments aren't needed here.
void BundleWithHighlightPromotionWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                           Ref<Camera> /*orthoCamera*/,
                                                           Delegate<bool> /*onViewportCatcherChange*/) {
    if (_highlightedItemWidget)
        _highlightedItemWidget->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
}

// The base fills the product widget first, so a promotion whose first product has no items still
// shows that product, just without a highlight.
void BundleWithHighlightPromotionWidget::BuildProducts() {
    DefaultPromotionShopWidget::BuildProducts();
    const Shared<Tarnox::ProductData>& first = PromotionData->ProductsData.front();
    if (!first || first->Items.empty()) {
        AppLegacyLoggers::Instance().UI.Warning(
            "BundleWithHighlightPromotionWidget - Promotion product needs at least 1 item!");
        return;
    }
    // The highlight is the first item of the first product, so the order of items in the data
    // decides which one is shown.
    if (_highlightedItemWidget && first->Items.front())
        _highlightedItemWidget->SetData(*first->Items.front(), false, true);
}

void MultipleBundlesPromotionShopWidget::CleanupElement() {
    BasePromotionShopWidget::CleanupElement();
    for (const Ref<ProductWidget>& widget : _productWidgets)
        if (widget)
            widget->Cleanup();
}

bool MultipleBundlesPromotionShopWidget::TryValidatePromotion() {
    // With the flag set, three widgets and two products are rejected. Without it the counts may
    // differ, and BuildProducts deals with the difference.
    if (_mustMatchProductCount && PromotionData->ProductsData.size() != _productWidgets.size()) {
        AppLegacyLoggers::Instance().UI.Error(Format("Promotion {0} should have {1} products for popup: {2}.",
                                                     PromotionData->ID, _productWidgets.size(), Owner().Name()));
        return false;
    }
    return BasePromotionShopWidget::TryValidatePromotion();
}

void MultipleBundlesPromotionShopWidget::BuildProducts() {
    const auto& products = PromotionData->ProductsData;
    // Product i goes to widget i. With three widgets and two products the third widget is hidden;
    // with four products the fourth isn't shown. An unset widget still uses up its index, so the
    // product at that position is skipped.
    for (size_t i = 0; i < _productWidgets.size(); ++i) {
        const Ref<ProductWidget>& widget = _productWidgets[i];
        if (!widget)
            continue;
        const bool shown = i < products.size();
        // Set in both directions, because a reused tile may have hidden this widget for an earlier
        // promotion with fewer products.
        widget->Owner().SetActive(shown);
        if (shown)
            widget->SetData(products[i]);
    }
}

// Ties the badge to one bundle, so it goes away once that bundle is owned, even if others are
// still for sale. An index outside the product list turns the badge off: index 2 with two products
// gives false.
bool MultipleBundlesPromotionShopWidget::ShouldShowAddedValueLabel() const {
    // The negative test must come before the cast, as a negative index converted to size_t would
    // become a huge number.
    if (!PromotionData || _moreValueBundleIndex < 0 ||
        static_cast<size_t>(_moreValueBundleIndex) >= PromotionData->ProductsData.size())
        return false;
    const Shared<Tarnox::ProductData>& bundle = PromotionData->ProductsData[_moreValueBundleIndex];
    if (bundle && AppManagers::Shop().IsProductOwned(*bundle))
        return false;
    return BasePromotionShopWidget::ShouldShowAddedValueLabel();
}

VORN_REFLECT(BasePromotionShopWidget, ShopWidget) {
    FIELDS(_promotionHeaderText, _promotionBodyText, _backgroundImage, _backgroundImageLoader, _timeIndicator,
           _badgeRoot, _badgeText, _widgetButton, _purchaseDisplay, _colorSchemaReceiver);
}

VORN_REFLECT(DefaultPromotionShopWidget, BasePromotionShopWidget) {
    FIELDS(_productWidget);
}

VORN_REFLECT(BundleWithHighlightPromotionWidget, DefaultPromotionShopWidget) {
    FIELDS(_highlightedItemWidget);
}

// The count rule and the badge's bundle index are listed here with the widgets, so they are set
// per tile and not taken from the promotion.
VORN_REFLECT(MultipleBundlesPromotionShopWidget, BasePromotionShopWidget) {
    FIELDS(_productWidgets, _mustMatchProductCount, _moreValueBundleIndex);
}

} // namespace VORN::Tarnox
