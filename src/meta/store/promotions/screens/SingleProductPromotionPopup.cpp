/*
 * Shows the first product of a promotion and closes the popup after one of the promotion's
 * products has been bought and its rewards shown. Applying a state lets the base fill the shared
 * promotion fields, then sets the product widget, the buttons and the images from them. A
 * completed purchase only arms a listener on the reward view system, and that listener does the
 * closing. Hiding drops the listeners that showing, applying a state and buying have added.
 */
#include "meta/store/promotions/screens/SingleProductPromotionPopup.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/ItemPanelStateInfo.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/purchase/PurchaseDisplay.h"
#include "meta/economy/season/SeasonHuntPanelStateInfo.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/ProductPromotionStateInfo.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ProductWidget.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/SalesData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
// Removing before adding keeps one subscription even if the popup is prepared twice without a hide
// between; otherwise one purchase would be handled twice.
void SingleProductPromotionPopup::PrepareShow() {
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    AppManagers::Shop().PurchaseComplete.Add(this, &SingleProductPromotionPopup::OnPurchaseComplete);
    PromotionPopup::PrepareShow();
}

// The base goes first because the three setters read the promotion fields it shares. They
// dereference `_promotionData` without a check, so the return on null must stay ahead of them.
void SingleProductPromotionPopup::ApplyStateInfo(const Shared<StateInfo>& stateInfo) {
    if (_debug)
        EngineLog::Info("SingleProductPromotionPopup - Apply state info");
    PromotionPopup::ApplyStateInfo(stateInfo);
    if (!_promotionData)
        return;
    SetProducts();
    SetButtons();
    SetImages();
}

void SingleProductPromotionPopup::SetProducts() {
    if (_productWidget && !_promotionData->ProductsData.empty())
        _productWidget->SetData(_promotionData->ProductsData.front());
}

// Can run again on the same popup, so it starts by dropping its own click listeners; without that,
// one tap would run the action once for each state applied.
void SingleProductPromotionPopup::SetButtons() {
    if (_purchaseButton)
        _purchaseButton->OnClick.RemoveAll(this);
    if (_viewButton)
        _viewButton->OnClick.RemoveAll(this);
    // Without display data there is no call to action to read, so the state falls to `None`, the
    // action stays empty and both buttons are hidden.
    const PurchaseDisplayState state =
        _promotionDisplayData ? PromotionsHelper::GetButtonVisualState(*_promotionDisplayData, *_promotionData)
                              : PurchaseDisplayState::None;
    const Shared<ProductData> product =
        _promotionData->ProductsData.empty() ? nullptr : _promotionData->ProductsData.front();
    _action = state == PurchaseDisplayState::None ? Delegate<>() : ActionFor(product);
    // A state without an action shows no button: a tap would do nothing.
    const bool purchase = state == PurchaseDisplayState::Purchase && _action;
    const bool view = state == PurchaseDisplayState::View && _action;
    ShowButton(_purchaseButton, purchase);
    ShowButton(_viewButton, view);
    if (purchase && product && product->Cost && _priceDisplay)
        _priceDisplay->SetPrice(*product->Cost, false);
    // At most one of the two flags is true. With state `View` and a valid action, `purchase` is
    // false, so the target is the view button; with neither flag set the target is still the view
    // button, and the check below keeps it without a listener.
    const Ref<VORNButton>& target = purchase ? _purchaseButton : _viewButton;
    if ((purchase || view) && target)
        target->OnClick.Add(this, [this] { _action(); });
}

void SingleProductPromotionPopup::SetImages() {
    if (!_promotionDisplayData)
        return;
    // A promotion that names no icon keeps its product's, which the product widget has asked for.
    if (_promotionIcon && _promotionIconLoader && !_promotionDisplayData->IconId.empty())
        _promotionIconLoader->Request(_promotionDisplayData->IconId, nullptr);
    if (_promotionWidgetImage && _promotionImageLoader)
        _promotionImageLoader->Request(_promotionDisplayData->BackgroundImageId, nullptr);
}

// The event reports purchases from the whole shop, so the product is matched by id against the
// promotion's sales, not against the product on display. Removing the listener before adding it
// means two matching purchases in a row still close the popup once.
void SingleProductPromotionPopup::OnPurchaseComplete(const Shared<ProductData>& product) {
    if (!_promotionData || !product)
        return;
    const bool ours = std::ranges::any_of(_promotionData->ProductSales, [&product](const Shared<SalesData>& sale) {
        return sale && sale->ProductID == product->Id;
    });
    if (!ours || !_rewardViewSystem)
        return;
    _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    _rewardViewSystem->OnLastRewardShown.Add(this, &SingleProductPromotionPopup::OnLastRewardShown);
}

// Unsubscribes before closing, so reward views shown later for other reasons can't close the popup
// again.
void SingleProductPromotionPopup::OnLastRewardShown() {
    if (_rewardViewSystem)
        _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    CloseView();
}

void SingleProductPromotionPopup::Hide() {
    PromotionPopup::Hide();
    RemoveListeners();
    if (_productWidget)
        _productWidget->Cleanup();
}

// Undoes the subscriptions made in `PrepareShow`, `SetButtons` and `OnPurchaseComplete`; a new
// subscription on `this` needs its removal here too.
void SingleProductPromotionPopup::RemoveListeners() {
    if (_purchaseButton)
        _purchaseButton->OnClick.RemoveAll(this);
    if (_viewButton)
        _viewButton->OnClick.RemoveAll(this);
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    if (_rewardViewSystem)
        _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
}

// `_action` is not listed, as `SetButtons` builds it anew from each state.
VORN_REFLECT(SingleProductPromotionPopup, PromotionPopup) {
    FIELDS(_promotionIcon, _promotionWidgetImage, _promotionIconLoader, _promotionImageLoader, _productWidget,
           _priceDisplay, _viewButton);
}

} // namespace VORN::Tarnox
