#include "meta/store/widgets/ProductWidgets.h"

#include "core/Reflect.h"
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

void ProductWidget::SetData(Shared<Tarnox::ProductData> product, Delegate<Shared<Tarnox::ProductData>> onTryPurchase) {
    _productData = std::move(product);
    _onTryPurchase = std::move(onTryPurchase);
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

void ProductWidget::InitializeButtons() {
    if (!_purchaseButton || std::exchange(_buttonsBound, true))
        return;
    _purchaseButton->OnClick.Add(this, &ProductWidget::OnPurchaseButtonPressed);
}

void ProductWidget::OnDestroy() {
    if (_purchaseButton)
        _purchaseButton->OnClick.RemoveAll(this);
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
    FIELDS(_productName, _productDescription, _priceDisplay, _productIconLoader, _ownedGroup, _purchaseButton);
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
