/*
 * Sells the coin doubler and reports the outcome on screen. Initialize fetches the product, writes
 * its price and picks the group to show; a click then puts up the loading visuals and hands that
 * same product to the purchase controller, whose callbacks settle what the player sees next.
 */
#include "runner/flow/screens/EndRunCoinDoubler.h"

#include "core/Reflect.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

void EndRunCoinDoubler::Initialize(bool ownsCoinDoubler) {
    _doubleCoinsProduct = AppManagers::Shop().GetCoinDoublerProduct();
    _buyDoubleCoinsPriceDisplay->SetPrice(*_doubleCoinsProduct->Cost, false);
    ShowOwned(ownsCoinDoubler);
}

void EndRunCoinDoubler::DoubleCoinsButton_Clicked() {
    ShowLoading(true);
    // Success swaps the offer for the owned group. The other callback only takes the loading
    // visuals down, so the offer can be clicked again.
    _purchaseFlowController.DoPurchase(_doubleCoinsProduct, {this, [this] { ShowOwned(true); }},
                                       {this, [this] { ShowLoading(false); }});
}

void EndRunCoinDoubler::ShowOwned(bool owned) {
    // Offered to all: a player short of keys is taken to the offer of keys.
    _purchaseCoinDoublerGroup->SetActive(!owned);
    _coinDoublerOwnedGroup->SetActive(owned);
}

void EndRunCoinDoubler::ShowLoading(bool loading) {
    _activeVisuals->SetActive(!loading);
    _loadingVisuals->SetActive(loading);
}

VORN_REFLECT(EndRunCoinDoubler, Component) {
    FIELDS(_purchaseCoinDoublerGroup, _activeVisuals, _loadingVisuals, _coinDoublerOwnedGroup,
           _buyDoubleCoinsPriceDisplay);
    METHOD(DoubleCoinsButton_Clicked);
}

} // namespace VORN::Tarnox
