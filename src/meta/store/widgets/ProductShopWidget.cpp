/*
 * Binds a shop tile either to the product of its cell or to the first product of a scheduled
 * promotion. `RefreshWidget` is the centre: it clears what the last binding left, resolves the
 * product, hands it to the inner product widget and sets the buttons. For a promotion it also
 * fills in the texts and starts a countdown, which `Update` then runs down frame by frame. The
 * button handlers read the tile's current fields, so they fit whatever the tile shows at the time
 * of the tap.
 */
#include "meta/store/widgets/ProductShopWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/purchase/PurchaseDisplay.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"
#include "ui/UIHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void ProductShopWidget::OnCreate() {
    ShopWidget::OnCreate();
    // Attached once for the tile's life; a pooled tile is bound again and again, and the handlers read its cell.
    if (_purchaseButton)
        _purchaseButton->OnClick.Add(this, [this] { HandleOnClickPurchaseButton(); });
    if (_viewButton)
        _viewButton->OnClick.Add(this, [this] { HandleOnClickViewButton(); });
}

// The click handlers capture this tile, so they come off both buttons before the base class is
// torn down.
void ProductShopWidget::OnDestroy() {
    if (_purchaseButton)
        _purchaseButton->OnClick.RemoveAll(this);
    if (_viewButton)
        _viewButton->OnClick.RemoveAll(this);
    ShopWidget::OnDestroy();
}

// Works on the cell data passed in, not on the tile's fields, so it does not depend on an earlier
// `RefreshWidget`.
bool ProductShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    return data.Product() != nullptr || FindValidPromotionData(data) != nullptr;
}

void ProductShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                                          Delegate<bool> onViewportCatcherChange) {
    // The base class gets copies of the camera and the model root because both are moved into the
    // product widget below. Moving them here would leave that widget with emptied references.
    ShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportCatcherChange));
    if (_productWidget)
        _productWidget->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
}

void ProductShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    if (_productWidget)
        _productWidget->Cleanup();
}

void ProductShopWidget::RefreshWidget() {
    // Everything is cleared before either path runs. `BuildPromotion` may return early, and
    // `UpdatePromotionInfo` then takes the nulls as a cell without a promotion.
    ProductData = nullptr;
    PromotionData = nullptr;
    PromotionDisplayData = nullptr;
    ScheduledPromotionData = nullptr;
    _timeLeft = 0;
    if (ShopWidgetData && !ShopWidgetData->Promotion.empty()) {
        BuildPromotion();
        UpdatePromotionInfo();
        return;
    }
    ProductData = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    if (ProductData)
        BuildProduct();
    // `IsAlreadyOwned` is false unless a derived tile overrides it, so a plain product keeps its
    // buy button. The view button serves promotions only and is put away here.
    const bool owned = IsAlreadyOwned();
    if (_purchaseButton)
        _purchaseButton->Owner().SetActive(!owned);
    if (_alreadyOwned)
        _alreadyOwned->SetActive(owned);
    if (_viewButton)
        _viewButton->Owner().SetActive(false);
}

// Both the plain product and the promotion's first product pass through here, so an override
// covers the two cases.
void ProductShopWidget::BuildProduct() {
    if (_productWidget)
        _productWidget->SetData(ProductData);
}

// Each early return before the display is found leaves `PromotionDisplayData` null, which hides
// both the buy and the view button in `UpdatePromotionInfo`.
void ProductShopWidget::BuildPromotion() {
    ScheduledPromotionData = FindValidPromotionData(*ShopWidgetData);
    if (!ScheduledPromotionData)
        return;
    // The promotion attached to the schedule entry wins; only without one is it looked up by the
    // entry's id.
    PromotionData = ScheduledPromotionData->PromotionData ? ScheduledPromotionData->PromotionData
                                                          : ShopManager::GetPromotionData(ScheduledPromotionData->ID);
    if (!PromotionData || PromotionData->ProductsData.empty())
        return;
    if (PromotionData->ShopPromotionDisplayData.empty())
        return AppLegacyLoggers::Instance().UI.Error(
            Format("There is not a valid display of type SHOP for {0}", PromotionData->ID));
    // The cast also gives null when the display found is of another class, so that case is logged
    // like a missing display.
    PromotionDisplayData = std::dynamic_pointer_cast<ShopPromotionDisplayData>(
        PromotionData->GetDisplayOfType(DisplayInfoType::ShopWidget));
    if (!PromotionDisplayData) {
        const Shared<Tarnox::ProductData>& first = PromotionData->ProductsData.front();
        return AppLegacyLoggers::Instance().UI.Error(
            Format("There is not a valid display of type SHOP for {0}", first ? first->Id : std::string()));
    }
    ProductData = PromotionData->ProductsData.front();
    if (ProductData)
        BuildProduct();
}

void ProductShopWidget::UpdatePromotionInfo() {
    // Each element is set both ways, so that a pooled tile keeps nothing of the promotion it showed before.
    const PurchaseDisplayState state =
        PromotionDisplayData && PromotionData
            ? PromotionsHelper::GetButtonVisualState(*PromotionDisplayData, *PromotionData)
            : PurchaseDisplayState::None;
    if (_purchaseButton)
        _purchaseButton->Owner().SetActive(state == PurchaseDisplayState::Purchase);
    if (_viewButton)
        _viewButton->Owner().SetActive(state == PurchaseDisplayState::View);
    if (_alreadyOwned)
        _alreadyOwned->SetActive(state == PurchaseDisplayState::View);
    const Shared<SharedPromotionDisplayData> texts =
        PromotionDisplayData ? PromotionDisplayData->SharedDisplayData : nullptr;
    // Without shared texts both keys are empty, so both labels are hidden.
    for (const auto& [label, key] : {std::pair{_promotionHeaderText, texts ? texts->HeadlineTextKey : std::string()},
                                     {_promotionBodyText, texts ? texts->DescriptionTextKey : std::string()}}) {
        if (!label)
            continue;
        label->Owner().SetActive(!key.empty());
        if (!key.empty())
            label->SetKey(key);
    }
    // A display is only set after a schedule entry was found, so checking the display is enough to
    // use `ScheduledPromotionData` here.
    const Shared<TimeSlotData> slot = PromotionDisplayData ? ScheduledPromotionData->TimeSlot() : nullptr;
    // Seconds from the client's clock to the end of the slot: an end at 12:00:00 seen at 11:58:30
    // gives 90. A slot already over gives a negative value, which hides the label and keeps
    // `Update` idle.
    _timeLeft =
        slot ? static_cast<float>(
                   (SchedulerManager::GetTimeSlotStatus(slot).EndTime - AppCore::Time().ClientTime()).TotalSeconds())
             : 0.0f;
    // Reset so that the first text of this countdown is not judged against the last time shown for
    // an earlier promotion.
    _previousTimeLeft = TimeSpan::MinValue();
    if (_timeLeftText)
        _timeLeftText->Owner().SetActive(_timeLeft > 0);
    WriteTimeLeft();
}

void ProductShopWidget::Update() {
    ShopWidget::Update();
    if (_timeLeft <= 0 || !_timeLeftText)
        return;
    WriteTimeLeft();
    // Unscaled time keeps the countdown running when the game's time scale is slowed or zero. The
    // clock itself is read again only at the next refresh.
    _timeLeft -= Time::UnscaledDeltaTime();
}

void ProductShopWidget::WriteTimeLeft() {
    if (!_timeLeftText || _timeLeft <= 0)
        return;
    const TimeSpan current = TimeSpan::FromSeconds(_timeLeft);
    // No text comes back when nothing needs writing. `_previousTimeLeft` moves only with a written
    // text, so the small steps of single frames add up against the time last shown.
    if (const auto text = UIHelper::TryFormatTime(_previousTimeLeft, current, 2)) {
        _timeLeftText->SetTextDirectly(*text);
        _previousTimeLeft = current;
    }
}

void ProductShopWidget::HandleOnClickViewButton() {
    if (!PromotionDisplayData || !ScheduledPromotionData)
        return;
    // The action may be empty, hence the test. It is given a pointer to this tile's own purchase
    // flow controller.
    if (const PromotionsHelper::Action action =
            PromotionsHelper::GetAction(&_purchaseFlowController, PromotionDisplayData, ScheduledPromotionData, false))
        action();
}
// The countdown fields are left out, since `RefreshWidget` works them out anew.
VORN_REFLECT(ProductShopWidget, ShopWidget) {
    FIELDS(_productWidget, _alreadyOwned, _promotionHeaderText, _promotionBodyText, _timeLeftText, _purchaseButton,
           _viewButton);
}

} // namespace VORN::Tarnox
