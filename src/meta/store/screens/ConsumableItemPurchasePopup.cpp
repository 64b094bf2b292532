/*
 * Sells one product for its cost or for a watched ad, then goes back once the rewards have been
 * shown. The payload gives the product, which fills the widgets, the offer timer and the
 * event-coins counter. The two ways of paying close the popup differently: a purchase queues the
 * go-back in its success handler, while an ad sets `_autoClose` and waits for the last reward
 * view. `_listening` pairs the reward subscription between showing and hiding.
 */
#include "meta/store/screens/ConsumableItemPurchasePopup.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/crew/AvailableBoard.h"
#include "meta/crew/AvailableCharacter.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/widgets/SkinnableItemDetailsWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/BaseRewardWidget.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/topbar/TopMenuBar.h"
#include "meta/store/screens/ConsumableItemPurchasePopupStateInfo.h"
#include "meta/store/widgets/ProductWidget.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "ui/UIManager.h"
#include "ui/text/UITimeIndicator.h"

namespace VORN::Tarnox {
namespace {

/// The top bar's event-coins counter, shown or hidden at once.
void ShowEventCoinsTemporary(bool show) {
    // Does nothing while no UI manager exists or when the top bar is of another type, so it can be
    // called from hiding without checks.
    UIManager* ui = UIManager::IsInstantiated() ? UIManager::Instance().Get() : nullptr;
    if (auto* bar = ui ? dynamic_cast<TopMenuBar*>(ui->TopBar().Get()) : nullptr)
        bar->ShowEventCoinsTemporary(show, true);
}
} // namespace

// --- ConsumableItemPurchasePopup ---

void ConsumableItemPurchasePopup::PrepareShow() {
    Slice::PrepareShow();
    if (const Ref<SystemProvider> systems = SystemProvider::Instance())
        _rewardViewSystem = systems->GetSystem<RewardViewSystem>();
    const Shared<ConsumableItemPurchasePopupStateInfo> info = Payload<ConsumableItemPurchasePopupStateInfo>();
    if (info && info->Product) {
        _product = info->Product;
        // Clears a flag left by an earlier product, which would otherwise close the popup on the
        // next unrelated reward view.
        _autoClose = false;
        if (_rewardWidget)
            if (const Shared<RewardItemData> main = _product->GetMainItem())
                _rewardWidget->SetData(*main);
        if (_productWidget)
            _productWidget->SetData(_product, {this, &ConsumableItemPurchasePopup::OnTryToPurchase},
                                    {this, &ConsumableItemPurchasePopup::OnAdWatchSuccess}, {});
        // Only a promotion product is looked up further; for other products the timer is hidden,
        // so that one from an earlier offer doesn't stay on screen.
        const Shared<ScheduledPromotionData> promotion = AppManagers::Shop().IsPromotionProduct(_product->Id)
                                                             ? AppManagers::Shop().FindPromotionOf(*_product)
                                                             : nullptr;
        if (promotion)
            ShowOfferTimer(promotion->TimeSlotId);
        else if (_offerTimer)
            _offerTimer->Owner().SetActive(false);
        SetupEventCoinsMiniBar(*_product);
    }
    // `std::exchange` returns the old value, so a first show subscribes and a second one without a
    // hide between does not. With no reward view system the left side fails first and the flag
    // stays false.
    if (_rewardViewSystem && !std::exchange(_listening, true))
        _rewardViewSystem->OnLastRewardShown.Add(this, &ConsumableItemPurchasePopup::HandleLastRewardShown);
}

// The counterpart of `PrepareShow`: it clears `_listening` so that the next show subscribes again,
// and hides the event-coins counter whether or not this product had shown it.
void ConsumableItemPurchasePopup::PrepareHide() {
    Slice::PrepareHide();
    if (_rewardViewSystem && std::exchange(_listening, false))
        _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    ShowEventCoinsTemporary(false);
}

void ConsumableItemPurchasePopup::OnDestroy() {
    // Removes without looking at `_listening`, which also covers a popup destroyed without being
    // hidden first.
    if (_rewardViewSystem)
        _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    _purchaseFlowController.Teardown();
    Slice::OnDestroy();
}

// Counts down to the end of the time slot, and only while that slot is running.
void ConsumableItemPurchasePopup::ShowOfferTimer(const std::string& timeSlotId) {
    const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(timeSlotId);
    if (!_offerTimer || !status.Happening)
        return;
    _offerTimer->Owner().SetActive(true);
    _offerTimer->SetTargetTime(status.EndTime);
}

// The counter matters both when event coins are spent and when they are gained. A currency pack
// whose main item is event coins shows it even if it is paid for in another way; a pack of another
// currency that event coins can't buy hides it.
void ConsumableItemPurchasePopup::SetupEventCoinsMiniBar(const ProductData& productData) {
    const Shared<RewardItemData> main = productData.GetMainItem();
    const bool eventCoinsPack = productData.ProductType == ProductType::CurrencyPack && main && main->IsCurrency() &&
                                main->GetCurrencyType() == CurrencyType::EventCoins;
    ShowEventCoinsTemporary(productData.IsBuyableWith(CurrencyType::EventCoins) || eventCoinsPack);
}

// Hands the product over to the purchase flow, which reports back to `OnPurchaseSuccess`.
void ConsumableItemPurchasePopup::OnTryToPurchase(Shared<ProductData> productData) {
    _purchaseFlowController.DoPurchase(std::move(productData), {this, &ConsumableItemPurchasePopup::OnPurchaseSuccess},
                                       {}, RewardOrigin::Default, RewardPlacement::Store, true);
}

void ConsumableItemPurchasePopup::OnPurchaseSuccess() {
    // In the frame in which the last reward view closes, when a go-back must wait for that navigation.
    if (_autoCloseOnPurchase)
        UIManager::Navigation().QueueGoBackNavigation();
}

void ConsumableItemPurchasePopup::OnAdWatchSuccess(Shared<RewardItemData> rewardItemData) {
    // Set before the reward is queued, so the last-reward event can't arrive while the flag is
    // still false.
    if (_autoCloseOnPurchase)
        _autoClose = true;
    if (_rewardViewSystem && rewardItemData)
        _rewardViewSystem->QueueRewardView(*rewardItemData, RewardPlacement::Store);
}

// Reads and clears the flag in one step, so one watched ad gives at most one go-back. After an
// ordinary purchase the flag is false and this does nothing, which avoids a second go-back on top
// of the one from `OnPurchaseSuccess`.
void ConsumableItemPurchasePopup::HandleLastRewardShown() {
    if (std::exchange(_autoClose, false))
        UIManager::Navigation().QueueGoBackNavigation();
}

// `_autoCloseOnPurchase` is the setting, which the code here only reads; `_autoClose` is passing
// state and is not listed.
VORN_REFLECT(ConsumableItemPurchasePopup, Slice) {
    FIELDS(_rewardWidget, _productWidget, _offerTimer, _autoCloseOnPurchase);
}

} // namespace VORN::Tarnox
