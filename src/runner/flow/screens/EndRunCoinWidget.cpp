#include "runner/flow/screens/EndRunCoinWidget.h"

#include "content/device/AppNetwork.h"
#include "core/Reflect.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/WalletModel.h"
#include "records/powers/UpgradesModel.h"
#include "runner/flow/screens/DoubleCoinsAdWatchingControl.h"
#include "runner/flow/screens/EndRunSequence.h"
#include "runner/session/CoreRunnerManager.h"

namespace VORN::Tarnox {

void EndRunCoinDoubler::Initialize(bool ownsCoinDoubler) {
    _doubleCoinsProduct = AppManagers::Shop().GetCoinDoublerProduct();
    _buyDoubleCoinsPriceDisplay->SetPrice(*_doubleCoinsProduct->Cost, false);
    ShowOwned(ownsCoinDoubler);
}

void EndRunCoinDoubler::DoubleCoinsButton_Clicked() {
    ShowLoading(true);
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

bool EndRunCoinWidget::OwnsCoinDoubler() {
    return AppManagers::Profiles().Current->Upgrades->HasModifierFor("doubleCoins");
}

void EndRunCoinWidget::SequenceStarted() {
    if (OwnsCoinDoubler())
        ShowCoinDoubler();
}

void EndRunCoinWidget::SequenceEnded() {
    if (OwnsCoinDoubler())
        ShowCoinDoubler();
    else if (!AppCore::Network().IsAvailable())
        Owner().SetActive(false);
    else if (AppManagers::CoreRunner().RunSessionData.BonusCoins <= 0)
        ShowBonusCoins();
    else
        ShowCoinDoubler();
}

void EndRunCoinWidget::ShowBonusCoins() {
    _doubleCoinsAdControl->Owner().SetActive(true);
    _doubleCoinsAdControl->Initialize(AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::CoinKingID));
    _doubleCoinsAdControl->OnAdWatchedSuccess.RemoveAll(this);
    _doubleCoinsAdControl->OnAdWatchedSuccess.Add(this, &EndRunCoinWidget::HandleAdWatched);
}

void EndRunCoinWidget::ShowCoinDoubler() {
    _doubleCoinsAdControl->Owner().SetActive(false);
    _coinDoubler->Initialize(OwnsCoinDoubler());
}

void EndRunCoinWidget::HandleAdWatched(const Shared<RewardItemData>& reward) {
    AppManagers::Rewards().AddRewardToWallet(reward, RewardOrigin::RewardedVideo, false);
    AppManagers::CoreRunner().RunSessionData.AddBonusCoins(reward->Value);
    _endRunSequence->ShowBonusCoins();
    ShowCoinDoubler();
}

VORN_REFLECT(EndRunCoinDoubler, Component) {
    FIELDS(_purchaseCoinDoublerGroup, _activeVisuals, _loadingVisuals, _coinDoublerOwnedGroup,
           _buyDoubleCoinsPriceDisplay);
    METHOD(DoubleCoinsButton_Clicked);
}
VORN_REFLECT(EndRunCoinWidget, Component) {
    FIELDS(_endRunSequence, _doubleCoinsAdControl, _coinDoubler);
    METHOD(SequenceStarted);
}

} // namespace VORN::Tarnox
