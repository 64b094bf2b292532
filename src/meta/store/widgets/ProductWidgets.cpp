#include "meta/store/widgets/ProductWidgets.h"

#include "core/Reflect.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/screens/AdsButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/purchase/PriceDisplay.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/ShopData.h"
#include "records/powers/UpgradesModel.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/Localized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void ProductWidget::SetData(Shared<Tarnox::ProductData> product, Delegate<Shared<Tarnox::ProductData>> onTryPurchase,
                            Delegate<Shared<RewardItemData>> onWatchAdSuccess, Delegate<> onWatchAdFailure) {
    _productData = std::move(product);
    const std::string placement = _productData ? _productData->GetAdPlacement() : std::string();
    _adPlacementData = placement.empty() ? nullptr : AdPlacementsManager::GetAdPlacementData({placement});
    _onTryPurchase = std::move(onTryPurchase);
    _onWatchAdSuccess = std::move(onWatchAdSuccess);
    _onWatchAdFailure = std::move(onWatchAdFailure);
    Refresh();
}

void ProductWidget::Refresh() {
    if (!_productData)
        return;
    _isOwned = AppManagers::Shop().IsProductOwned(*_productData);
    SetNameAndDescription(*_productData);
    SetProductItemVisuals(*_productData);
    SetPrice(*_productData);
    InitializeButtons();
}

void ProductWidget::SetNameAndDescription(const Tarnox::ProductData& product) {
    for (const auto& [label, key] :
         {std::pair{_productName, &product.Name}, {_productDescription, &product.Description}}) {
        if (!label)
            continue;
        label->Owner().SetActive(!key->empty());
        label->SetKey(*key);
    }
}

void ProductWidget::SetProductItemVisuals(const Tarnox::ProductData& product) {
    if (_ownedGroup)
        _ownedGroup->SetActive(_isOwned);
    if (_productIconLoader && !product.Icon.empty())
        _productIconLoader->Request(product.Icon, nullptr);
}

void ProductWidget::SetPrice(const Tarnox::ProductData& product) {
    if (_priceDisplay && product.Cost)
        _priceDisplay->SetPrice(*product.Cost, false);
}

bool ProductWidget::IsBuyableWithAds() const {
    return _productData && _adPlacementData && !AppManagers::AdPlacements().IsAdPlacementCapped(_adPlacementData) &&
           !_isOwned;
}

void ProductWidget::InitializeButtons() {
    // The buy button is set at every refresh: a product that only a video buys never shows it, capped or not, so
    // that a spent placement cannot hand the product over for nothing.
    const bool byAd = _watchAdButton && IsBuyableWithAds();
    if (_purchaseButton)
        _purchaseButton->Owner().SetActive(_productData &&
                                           (_productData->IsBuyableWithoutAds() || !_productData->IsBuyableWithAds()));
    if (_watchAdButton) {
        _watchAdButton->Owner().SetActive(byAd);
        if (byAd)
            _watchAdButton->Initialize(_adPlacementData, Ads::RequestType::Single);
    }
    if (std::exchange(_buttonsBound, true))
        return;
    if (_purchaseButton)
        _purchaseButton->OnClick.Add(this, &ProductWidget::OnPurchaseButtonPressed);
    if (_watchAdButton) {
        _watchAdButton->OnWatchedAdSuccess.Add(this, &ProductWidget::HandleWatchAdSuccess);
        _watchAdButton->OnWatchedAdFailure.Add(this, &ProductWidget::HandleWatchAdFailure);
    }
}

void ProductWidget::HandleWatchAdSuccess() {
    if (!_productData)
        return;
    Shared<RewardItemData> reward = _adPlacementData ? _adPlacementData->Reward : nullptr;
    if (reward) {
        AdPlacementsManager::AddRewardFromAd(reward);
    } else {
        reward = _productData->Items.empty() ? nullptr : _productData->Items.front();
        AppManagers::Shop().ProcessPurchasedProduct(_productData);
    }
    _onWatchAdSuccess(reward);
    Refresh();
}

void ProductWidget::HandleWatchAdFailure() {
    if (_watchAdButton && _adPlacementData)
        _watchAdButton->Initialize(_adPlacementData, Ads::RequestType::Single);
    _onWatchAdFailure();
}

void ProductWidget::OnDestroy() {
    if (_purchaseButton)
        _purchaseButton->OnClick.RemoveAll(this);
    if (_watchAdButton) {
        _watchAdButton->OnWatchedAdSuccess.RemoveAll(this);
        _watchAdButton->OnWatchedAdFailure.RemoveAll(this);
    }
}

void ProductShopWidget::OnCreate() {
    ShopWidget::OnCreate();
    if (_purchaseButton)
        _purchaseButton->OnClick.Add(this, [this] { HandleOnClickPurchaseButton(); });
}

bool ProductShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    return data.Product() != nullptr;
}

void ProductShopWidget::RefreshWidget() {
    ProductData = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    if (ProductData)
        BuildProduct();
    const bool owned = IsAlreadyOwned();
    if (_purchaseButton)
        _purchaseButton->Owner().SetActive(!owned);
    if (_alreadyOwned)
        _alreadyOwned->SetActive(owned);
}

void ProductShopWidget::BuildProduct() {
    if (_productWidget)
        _productWidget->SetData(ProductData);
}

void CurrencyShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    const bool banner = ShopWidgetData && !ShopWidgetData->Text.empty();
    if (_bannerGroup)
        _bannerGroup->SetActive(banner);
    if (banner && _bannerText)
        _bannerText->SetKey(ShopWidgetData->Text);
    if (_purchaseDisplay && ProductData && ProductData->Cost)
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *ProductData->Cost, false);
}

void CurrencyShopWidget::BuildProduct() {
    ProductShopWidget::BuildProduct();
    // TODO(store): the amount of the pack that a sale replaces, and the sale's colours.
    const Shared<RewardItemData> item = ProductData->GetMainItem();
    if (_currentProductName && item) {
        const std::string amount = LocalizationHelper::ShortenValue(item->Value);
        _currentProductName->SetText([amount] { return amount; });
    }
}

bool CoinDoublerShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    const Shared<Tarnox::ProductData> product = data.Product();
    const Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return item && profile && profile->Upgrades && !profile->Upgrades->HasModifierFor(item->ID);
}

void CoinDoublerShopWidget::RefreshWidget() {
    ProductData = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    if (_productWidget)
        _productWidget->SetData(ProductData);
}

void CoinDoublerShopWidget::OnCreate() {
    ShopWidget::OnCreate();
    if (_button)
        _button->OnClick.Add(this, [this] { HandleOnClickPurchaseButton(); });
}

void CoinDoublerShopWidget::OnDestroy() {
    if (_button)
        _button->OnClick.RemoveAll(this);
    ShopWidget::OnDestroy();
}

VORN_REFLECT(ProductWidget, Component) {
    FIELDS(_productName, _productDescription, _priceDisplay, _productIconLoader, _ownedGroup, _purchaseButton,
           _watchAdButton);
}
VORN_REFLECT(ProductShopWidget, ShopWidget) {
    FIELDS(_productWidget, _alreadyOwned, _purchaseButton);
}
VORN_REFLECT(CurrencyShopWidget, ProductShopWidget) {
    FIELDS(_currentProductName, _purchaseDisplay, _bannerGroup, _bannerText);
}

VORN_REFLECT(CoinDoublerShopWidget, ShopWidget) {
    FIELDS(_productWidget, _button);
}

} // namespace VORN::Tarnox
