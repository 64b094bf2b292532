/*
 * Offers one price through either a currency button or an ad button and reports the outcome
 * through a single callback. `SetData` stores the price, the callback and the condition, decides
 * whether an ad can pay, and then sets up the buttons. The handlers read the stored values when
 * they run, so the latest `SetData` counts.
 */
#include "meta/store/purchase/PurchaseButton.h"

#include "core/Reflect.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

void PurchaseButton::SetData(const Currency& price, Delegate<PurchaseButtonResult> callback,
                             std::function<bool()> canHappen) {
    _price = price;
    _callback = std::move(callback);
    _canHappen = std::move(canHappen);
    const bool byAd = price.IsAdCost() && !AppManagers::AdPlacements().IsAdPlacementCapped(price.AdPlacement);
    // Must be set before `InitializeButtons`, which reads it to choose the button. A capped
    // placement leaves it null, just as a currency price does.
    _adPlacementData = byAd ? AdPlacementsManager::GetAdPlacementData({price.AdPlacement}) : nullptr;
    InitializeButtons();
    if (!price.IsAdCost())
        SetPrice(price);
}

// An ad price alone isn't enough: if the ad button is unset, `byAd` is false and the currency
// button is shown. Listeners are replaced on each call, so repeated data doesn't multiply the
// callbacks.
void PurchaseButton::InitializeButtons() {
    const bool byAd = _adPlacementData && _purchaseByAdButton;
    if (_purchaseByCurrencyButton) {
        _purchaseByCurrencyButton->Owner().SetActive(!byAd);
        _purchaseByCurrencyButton->OnClick.RemoveAll(this);
        _purchaseByCurrencyButton->OnClick.Add(this, &PurchaseButton::HandleCurrencyButton);
    }
    if (!_purchaseByAdButton)
        return;
    _purchaseByAdButton->Owner().SetActive(byAd);
    if (byAd)
        _purchaseByAdButton->Initialize(_adPlacementData, Ads::RequestType::Single);
    _purchaseByAdButton->OnWatchedAdSuccess.RemoveAll(this);
    _purchaseByAdButton->OnWatchedAdSuccess.Add(this, [this] { _callback(PurchaseButtonResult::SuccessByAd); });
    _purchaseByAdButton->OnWatchedAdFailure.RemoveAll(this);
    _purchaseByAdButton->OnWatchedAdFailure.Add(this, &PurchaseButton::HandleAdFailure);
}

void PurchaseButton::SetPrice(const Currency& price) {
    if (_priceDisplay)
        _priceDisplay->SetPrice(price, false);
}

void PurchaseButton::HandleCurrencyButton() {
    AppManagers::Shop().Pay(
        {.Price = _price,
         .CanHappen = _canHappen,
         .Act = [this] { _callback(PurchaseButtonResult::RequestedByCurrency); },
         .Shortfall = {.Show = true, .Closed = [] { AppManagers::Shop().DismissShortfallOffer(true); }}});
}

// Initialises the ad button before the callback, so a callback that calls `SetData` has the last
// word on its setup.
void PurchaseButton::HandleAdFailure() {
    _purchaseByAdButton->Initialize(_adPlacementData, Ads::RequestType::Single);
    _callback(PurchaseButtonResult::Failure);
}

VORN_REFLECT(PurchaseButton, Component) {
    FIELDS(_priceDisplay, _purchaseByCurrencyButton, _purchaseByAdButton);
}

} // namespace VORN::Tarnox
