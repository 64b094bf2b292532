#include "meta/store/screens/NotEnoughOtherCurrencySlice.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/ui/input/KeyboardControl.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/signals/EventChannel.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/NotEnoughCurrencyStateInfo.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/WalletModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

struct CurrencyOffer {
    CurrencyType Type;
    const char* Title;  ///< Under "ui.noCurrency.".
    const char* Footer; ///< Under "ui.noCurrency.".
    const char* ProductId;
    const char* AdPlacement;
};

using Self = NotEnoughOtherCurrencySlice;
constexpr CurrencyOffer Offers[] = {
    {CurrencyType::Hoverboards, Self::NeedHoverboardTitle, Self::NeedHoverboardDescription, Self::HoverboardProductId,
     "needHoverBoards"},
    {CurrencyType::HeadStarts, Self::NeedHeadStartTitle, Self::NeedHeadStartDescription, Self::HeadstartProductId,
     "needHeadStart"},
    {CurrencyType::ScoreBoosters, Self::NeedScoreBoosterTitle, Self::NeedScoreBoosterDescription,
     Self::ScoreboosterProductId, "needScoreBooster"},
};

std::string NoCurrencyKey(std::string_view suffix) {
    return "ui.noCurrency." + std::string(suffix);
}

Shared<ProductData> Product(std::string_view id) {
    return GameDataManager::Instance().Products()->GetProduct(id);
}

} // namespace

void NotEnoughOtherCurrencySlice::PrepareShow() {
    NotEnoughCurrencySlice::PrepareShow();
    Shared<NotEnoughCurrencyStateInfo> stateInfo = Payload<NotEnoughCurrencyStateInfo>();
    if (!stateInfo) {
        stateInfo = New<NotEnoughCurrencyStateInfo>();
        stateInfo->Currency = CurrencyType::HeadStarts;
        stateInfo->DismissWhenClosing = true;
    }
    SetState(std::move(stateInfo));
}

void NotEnoughOtherCurrencySlice::UpdateContext() {
    Slice::UpdateContext();
    // A second offer over this one, or going back to this one from it.
    if (auto stateInfo = Payload<NotEnoughCurrencyStateInfo>(); stateInfo && stateInfo != _stateInfo)
        SetState(std::move(stateInfo));
}

void NotEnoughOtherCurrencySlice::ViewFullyShown() {
    Slice::ViewFullyShown();
    // At rest on top again with nothing on its way: a close that did not take it away (a caller that let it stay, or
    // a go-back spent on a screen that came over it) leaves it open, to be closed again; and what it offers may have
    // changed meanwhile, the free token box taken.
    if (!_closed || UIManager::Navigation().HasNavigationQueued())
        return;
    _closed = false;
    if (Currency::IsTokenType(_stateInfo->Currency))
        ShowTokenBox();
    else
        RefreshYouHave();
}

void NotEnoughOtherCurrencySlice::SetState(Shared<NotEnoughCurrencyStateInfo> stateInfo) {
    _stateInfo = std::move(stateInfo);
    _buyableProduct = nullptr;
    _reward = nullptr;
    _boughtCurrency = false;
    _closed = false;
    if (Currency::IsTokenType(_stateInfo->Currency))
        ShowTokenBox();
    else
        ShowRegular(_stateInfo->Currency);
}

void NotEnoughOtherCurrencySlice::ShowTokenBox() {
    _regularWidget->SetActive(false);
    _tokenBoxWidget->SetActive(true);
    _titleText->SetKey(NoCurrencyKey(NeedTokensTitle));
    _tokenBoxIsFree = !ShopManager::HasCollectedFreeTokenBox();
    // Enter takes the box while it is free; once it costs, Enter goes to the close button instead.
    if (KeyboardControl* keys = _purchaseTokenBoxButton->Owner().GetComponent<KeyboardControl>().Get()) {
        keys->Primary = _tokenBoxIsFree;
        keys->Spends = !_tokenBoxIsFree;
    }
    if (_tokenBoxIsFree) {
        _buyableProduct = Product(FreeTokenBoxProductId);
        _tokenBoxPriceDisplay->ForcePriceText([] { return AppManagers::Localization().GetString(FreePurchaseKey); },
                                              false);
        return;
    }
    _buyableProduct = Product(TokenBoxProductId);
    if (_buyableProduct && _buyableProduct->Cost)
        _tokenBoxPriceDisplay->SetPrice(*_buyableProduct->Cost, false);
}

void NotEnoughOtherCurrencySlice::ShowRegular(CurrencyType type) {
    _regularWidget->SetActive(true);
    _tokenBoxWidget->SetActive(false);
    for (const Ref<SceneObject>& model : {_hoverboardModel, _headStartModel, _scoreBoosterModel})
        model->SetActive(false);
    _adWatchWidget->Owner().SetActive(false);
    _adWatchWidget->OnWatchedAdSuccess.RemoveAll(this);
    _adWatchWidget->OnWatchedAdSuccess.Add(this, &NotEnoughOtherCurrencySlice::OnAdWatched);
    _adWatchWidget->OnStateChanged.RemoveAll(this);
    _adWatchWidget->OnStateChanged.Add(this, &NotEnoughOtherCurrencySlice::OnAdStateChanged);
    _adPlacement = nullptr;
    if (_adTomorrow)
        _adTomorrow->SetActive(false);
    RefreshYouHave();

    const auto offer = std::ranges::find(Offers, type, &CurrencyOffer::Type);
    if (offer == std::end(Offers)) {
        // Nothing is sold for this currency: the screen only tells what the player has.
        _purchaseButton->Owner().SetActive(false);
        return;
    }
    _titleText->SetKey(NoCurrencyKey(offer->Title));
    _footerText->SetKey(NoCurrencyKey(offer->Footer));
    _buyableProduct = Product(offer->ProductId);
    (type == CurrencyType::Hoverboards  ? _hoverboardModel
     : type == CurrencyType::HeadStarts ? _headStartModel
                                        : _scoreBoosterModel)
        ->SetActive(true);
    SetUpAdOffer(offer->AdPlacement);
    _purchaseButton->Owner().SetActive(_buyableProduct && _buyableProduct->Cost);
    if (_buyableProduct && _buyableProduct->Cost)
        _currencyPriceDisplay->SetPrice(*_buyableProduct->Cost, false);
}

void NotEnoughOtherCurrencySlice::SetUpAdOffer(const std::string& placementId) {
    const Shared<AdPlacementData> placement = AdPlacementsManager::GetAdPlacementData({placementId});
    if (!placement) {
        AppLegacyLoggers::Instance().UI.Warning(Format(
            "[NotEnoughOtherCurrencySlice] Error trying to fetch AdPlacementData. Id {0} not valid", placementId));
        return;
    }
    if (!placement->Reward)
        return;
    // The game may have run past midnight since it started: today's videos are counted afresh, as the screen said
    // they would be once the day's were all watched.
    AdPlacementsManager::ResetAdPlacementsCap();
    _adPlacement = placement;
    _adWatchWidget->Owner().SetActive(true);
    _reward = placement->Reward;
    _adWatchButtonText->SetText(
        Format(AppManagers::Localization().GetString("ui.store.freeWithNumber"), _reward->Value));
    _adWatchWidget->Initialize(placement, Ads::RequestType::Multiple);
}

void NotEnoughOtherCurrencySlice::RefreshYouHave() {
    const int balance = AppManagers::Profiles().Current->Wallet->GetCurrency(_stateInfo->Currency);
    _youHaveText->SetText(
        Format("{0}: {1}", AppManagers::Localization().GetString(std::string("ui.flow.") + YouHave), balance));
}

void NotEnoughOtherCurrencySlice::OnPurchaseButtonPressed() {
    _purchaseFlowController.ShouldUnpauseAfterFlow = false;
    _purchaseFlowController.DoPurchase(_buyableProduct,
                                       {this,
                                        [this] {
                                            _boughtCurrency = true;
                                            RefreshYouHave();
                                        }},
                                       {}, RewardOrigin::Default, RewardPlacement::Store, false);
}

void NotEnoughOtherCurrencySlice::OnTokenBoxButtonPressed() {
    if (!_buyableProduct)
        return;
    _purchaseFlowController.ShouldUnpauseAfterFlow = false;
    if (!_tokenBoxIsFree) {
        _purchaseFlowController.DoPurchase(_buyableProduct,
                                           {this,
                                            [this] {
                                                _boughtCurrency = true;
                                                Close();
                                            }},
                                           {}, RewardOrigin::Default, RewardPlacement::Store, true);
        return;
    }
    // A tap while another screen comes or goes is refused its go-back: the screen stays open, its box untaken.
    if (_closed || !UIManager::Navigation().GoBack())
        return;
    _closed = true;
    // The shop marks the box taken with its grant. Its badges go now: should the grant fail, the next count of the
    // free gifts shows them again.
    _purchaseFlowController.DoPurchase(_buyableProduct, {}, {}, RewardOrigin::FreeUnlock, RewardPlacement::Store, true);
    _boughtCurrency = true;
    InGameNotificationsManager& badges = AppManagers::InGameNotifications();
    badges.ClearNotifications(InGameNotificationsHelper::FreeTokenBoxGift());
    badges.ClearNotifications(InGameNotificationsHelper::FreeTokenBoxMain());
}

void NotEnoughOtherCurrencySlice::OnAdWatched() {
    if (!_reward)
        return;
    const CurrencyType type = _reward->GetCurrencyType();
    AppManagers::Profiles().Current->Wallet->AddCurrency(type, _reward->Value, RewardOrigin::RewardedVideo);
    RefreshYouHave();
    _boughtCurrency = true;
    _freeCurrencyWithAds = type;
}

void NotEnoughOtherCurrencySlice::OnAdStateChanged(AdVisualState state) {
    // The button goes once today's videos are all watched; what it leaves says when it comes back.
    if (_adTomorrow)
        _adTomorrow->SetActive(state == AdVisualState::Hidden && _adPlacement &&
                               AppManagers::AdPlacements().IsDailyCapReached(*_adPlacement));
}

void NotEnoughOtherCurrencySlice::OnClosed() {
    _adWatchWidget->OnWatchedAdSuccess.RemoveAll(this);
    _adWatchWidget->OnStateChanged.RemoveAll(this);
}

void NotEnoughOtherCurrencySlice::Hide() {
    Slice::Hide();
    const CurrencyType earned = std::exchange(_freeCurrencyWithAds, CurrencyType::None);
    if ((earned == CurrencyType::HeadStarts || earned == CurrencyType::ScoreBoosters) && _eventLibrary &&
        _eventLibrary->BoostersOpenWindow)
        _eventLibrary->BoostersOpenWindow->Raise();
}

VORN_REFLECT(NotEnoughOtherCurrencySlice, NotEnoughCurrencySlice) {
    FIELDS(_titleText, _youHaveText, _footerText, _adWatchButtonText, _tokenBoxPriceDisplay, _currencyPriceDisplay,
           _purchaseTokenBoxButton, _purchaseButton, _adWatchWidget, _adTomorrow, _regularWidget, _tokenBoxWidget,
           _hoverboardModel, _scoreBoosterModel, _headStartModel);
    METHODS(OnPurchaseButtonPressed, OnTokenBoxButtonPressed);
}

} // namespace VORN::Tarnox
