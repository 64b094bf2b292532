/*
 * Fills a shop tile from the promotion that its ShopWidgetData names. RefreshWidget drops the old
 * promotion and calls BuildPromotion, which looks up the schedule, has TryValidatePromotion pick
 * the shop display, paints each part that is set and ends with BuildProducts. The click handler
 * reads the same three promotion fields, so whatever the last build left in them decides what a
 * tap does. Subclasses change single steps by overriding the virtual methods.
 */
#include "meta/store/promotions/BasePromotionShopWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/purchase/PurchaseDisplay.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ProductWidget.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// A tile needs both a valid promotion and something in it that is not yet owned.
bool BasePromotionShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    return FindValidPromotionData(data) && !ShopManager::ArePromotionProductsOwned(data.Promotion);
}

void BasePromotionShopWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                           LayoutCallback onUpdateLayout) {
    // The arguments are moved away here, so code after this call must not read data or
    // onUpdateLayout.
    ShopWidget::BuildElement(std::move(data), index, std::move(onUpdateLayout));
    // Attached once however often a pooled tile is bound; the listener reads the current promotion.
    if (_widgetButton && !std::exchange(_buttonBound, true))
        _widgetButton->OnClick.Add(this, &BasePromotionShopWidget::HandleOnClickPromotionButton);
}

// Clearing comes first because BuildPromotion can return before it reaches PromotionDisplayData.
// Without it a tile whose promotion has ended would keep the old display, and a tap would get past
// the check in HandleOnClickPromotionButton.
void BasePromotionShopWidget::RefreshWidget() {
    PromotionData = nullptr;
    PromotionDisplayData = nullptr;
    BuildPromotion();
}

// An empty key hides the whole label object, so a reused tile does not show the previous
// promotion's text.
void BasePromotionShopWidget::SetLabel(const Ref<RichTextLocalized>& label, const std::string& key) {
    if (!label)
        return;
    label->Owner().SetActive(!key.empty());
    if (!key.empty())
        label->SetKey(key);
}

// Stops without touching the visuals when there is no promotion or TryValidatePromotion refuses
// it. Past that check PromotionData, PromotionDisplayData and ScheduledPromotionData are all set,
// which the rest of the method and BuildProducts rely on.
void BasePromotionShopWidget::BuildPromotion() {
    ScheduledPromotionData = ShopWidgetData ? FindValidPromotionData(*ShopWidgetData) : nullptr;
    PromotionData = ScheduledPromotionData ? ScheduledPromotionData->PromotionData : nullptr;
    if (!PromotionData || !TryValidatePromotion())
        return;
    // A default object stands in when the display has no shared texts, so the lines below can read
    // texts without null checks.
    const Shared<SharedPromotionDisplayData> texts = PromotionDisplayData->SharedDisplayData
                                                         ? PromotionDisplayData->SharedDisplayData
                                                         : New<SharedPromotionDisplayData>();
    SetLabel(_promotionHeaderText, texts->HeadlineTextKey);
    SetLabel(_promotionBodyText, texts->DescriptionTextKey);

    if (_purchaseDisplay) {
        const PurchaseDisplayState state =
            PromotionsHelper::GetButtonVisualState(*PromotionDisplayData, *PromotionData);
        // The first product speaks for the whole promotion on the price button. Without a product,
        // or without a cost on it, the button gets a default Currency.
        const Shared<Tarnox::ProductData> first =
            PromotionData->ProductsData.empty() ? nullptr : PromotionData->ProductsData.front();
        const bool owned = first && AppManagers::Shop().IsProductOwned(*first);
        _purchaseDisplay->Refresh(state, first && first->Cost ? *first->Cost : Currency(), owned);
    }

    if (_backgroundImage) {
        // An empty image id switches the picture off instead of asking the loader for it.
        const bool hasBackground = !PromotionDisplayData->BackgroundImageId.empty();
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
            // Key and amount are copied into the lambda, so it stays valid after this tile moves
            // on to another promotion. With the amount 30, a localized text "+{0}%" becomes
            // "+30%".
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

    if (_timeIndicator && ScheduledPromotionData->TimeSlot())
        _timeIndicator->SetTargetTime(SchedulerManager::GetTimeSlotStatus(ScheduledPromotionData->TimeSlot()).EndTime);

    // Products come last, when the promotion and its display are known to be valid.
    BuildProducts();
}

// Expects PromotionData to be set. The cast gives null both for a missing display and for one of
// another type, and either case ends in the logged error with PromotionDisplayData cleared.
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

// Zero and negative amounts count as no added value: 0 hides the badge, 25 shows it.
bool BasePromotionShopWidget::ShouldShowAddedValueLabel() const {
    return PromotionData && PromotionData->AdvertisedAddedValueAmount > 0;
}

void BasePromotionShopWidget::HandleOnClickPromotionButton() {
    if (!PromotionDisplayData)
        return;
    // GetAction may return an empty delegate, which the condition tests before the call.
    if (Delegate<> action =
            PromotionsHelper::GetAction(&_purchaseFlowController, PromotionDisplayData, ScheduledPromotionData, false))
        action();
}

// Removes this tile's listener before the base class tears down, so the button cannot call a
// destroyed tile.
void BasePromotionShopWidget::OnDestroy() {
    if (_widgetButton && _buttonBound)
        _widgetButton->OnClick.RemoveAll(this);
    ShopWidget::OnDestroy();
}

VORN_REFLECT(BasePromotionShopWidget, ShopWidget) {
    FIELDS(_promotionHeaderText, _promotionBodyText, _backgroundImage, _backgroundImageLoader, _timeIndicator,
           _badgeRoot, _badgeText, _widgetButton, _purchaseDisplay, _colorSchemaReceiver);
}

} // namespace VORN::Tarnox
