/*
 * Draws one product and offers its ways of purchase: a buy button, a video button, or both.
 * `SetData` stores the product, its ad placement and the caller's callbacks, then `Refresh`
 * derives all visuals from them. A watched video grants the reward, tells the caller and refreshes
 * again, so ownership and the placement's cap show at once. The handlers are bound once and read
 * the stored fields, so the widget can be given one product after another.
 */
#include "meta/store/widgets/ProductWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/purchase/PurchaseDisplay.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/ShopData.h"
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

void ProductWidget::SetData(Shared<Tarnox::ProductData> product, Delegate<Shared<Tarnox::ProductData>> onTryPurchase,
                            Delegate<Shared<RewardItemData>> onWatchAdSuccess, Delegate<> onWatchAdFailure) {
    _productData = std::move(product);
    const std::string placement = _productData ? _productData->GetAdPlacement() : std::string();
    // A product that names no placement gets null here, which rules out the video button in
    // `IsBuyableWithAds`. The lookup has to precede `Refresh`, which already reads the result.
    _adPlacementData = placement.empty() ? nullptr : AdPlacementsManager::GetAdPlacementData({placement});
    _onTryPurchaseCallback = std::move(onTryPurchase);
    _onTryWatchAdSuccessCallback = std::move(onWatchAdSuccess);
    _onTryWatchAdFailureCallback = std::move(onWatchAdFailure);
    Refresh();
}

void ProductWidget::Refresh() {
    if (!_productData)
        return;
    // Ownership is read first, because the owned mark and the video button both depend on
    // `_isOwned`.
    _isOwned = AppManagers::Shop().IsProductOwned(*_productData);
    SetNameAndDescription(*_productData);
    SetProductItemVisuals(*_productData);
    SetPrice(*_productData);
    InitializeButtons();
}

void ProductWidget::SetNameAndDescription(const Tarnox::ProductData& product) {
    // The pairs hold pointers to the product's own strings, so no key is copied; either label may
    // be unset.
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
    // Taken as a copy, since the season's token may replace it below without touching the shared
    // product.
    std::string icon = product.Icon;
    // A token pack without a picture of its own shows the token of the hunt that is on.
    if (icon.empty() && product.ProductType == ProductType::SeasonHuntToken) {
        if (const Shared<SeasonHunt>& hunt = AppManagers::Season().CurrentSeasonHunt)
            icon = hunt->TokenPreviewId();
    }
    if (_productIconLoader && !icon.empty())
        _productIconLoader->Request(icon, nullptr);
}

void ProductWidget::SetPrice(const Tarnox::ProductData& product) {
    // A product without a price has a null `Cost`, so it is checked before being dereferenced.
    if (_priceDisplay && product.Cost)
        _priceDisplay->SetPrice(*product.Cost, false);
}

// The placement is tested before the cap is asked for, so a null one is never passed on. An owned
// product is not offered for a video, even with views left.
bool ProductWidget::IsBuyableWithAds() const {
    return _productData && _adPlacementData && !AppManagers::AdPlacements().IsAdPlacementCapped(_adPlacementData) &&
           !_isOwned;
}

void ProductWidget::InitializeButtons() {
    // The buy button is set both ways at every refresh, exactly for a product that something but a video buys: one
    // that only a video buys never shows it, capped or not, so that a spent placement cannot hand it over for
    // nothing; one that a price buys gets it back once its video is spent.
    const bool byAd = _watchAdButton && IsBuyableWithAds();
    if (_purchaseButton)
        _purchaseButton->Owner().SetActive(_productData && _productData->IsBuyableWithoutAds());
    if (_watchAdButton) {
        _watchAdButton->Owner().SetActive(byAd);
        if (byAd)
            _watchAdButton->Initialize(_adPlacementData, Ads::RequestType::Single);
    }
    // `InitializeButtons` runs at every refresh, but the handlers are added only the first time.
    // Otherwise, after three refreshes, one tap would start three purchases.
    if (std::exchange(_buttonsBound, true))
        return;
    if (_purchaseButton)
        _purchaseButton->OnClick.Add(this, &ProductWidget::OnPurchaseButtonPressed);
    if (_watchAdButton) {
        _watchAdButton->OnWatchedAdSuccess.Add(this, &ProductWidget::HandleWatchAdSuccess);
        _watchAdButton->OnWatchedAdFailure.Add(this, &ProductWidget::HandleWatchAdFailure);
    }
}

// Grants exactly one of two things: the placement's own reward if it has one, or else the whole
// product as if purchased.
void ProductWidget::HandleWatchAdSuccess() {
    if (!_productData)
        return;
    Shared<RewardItemData> reward = _adPlacementData ? _adPlacementData->Reward : nullptr;
    if (reward) {
        AdPlacementsManager::AddRewardFromAd(reward);
    } else {
        // The caller is told of the first item only, though the whole product is granted; for a
        // product without items it receives null.
        reward = _productData->Items.empty() ? nullptr : _productData->Items.front();
        AppManagers::Shop().ProcessPurchasedProduct(_productData);
    }
    _onTryWatchAdSuccessCallback(reward);
    // Comes after the grant, so that a product now owned, or a placement that has reached its cap,
    // loses its video button.
    Refresh();
}

void ProductWidget::HandleWatchAdFailure() {
    // The button is set up again with the same placement so that the video can be tried once more.
    // Nothing was granted, so the rest needs no refresh.
    if (_watchAdButton && _adPlacementData)
        _watchAdButton->Initialize(_adPlacementData, Ads::RequestType::Single);
    _onTryWatchAdFailureCallback();
}

// The buttons' handlers point at this widget, so they are removed before it goes.
void ProductWidget::OnDestroy() {
    if (_purchaseButton)
        _purchaseButton->OnClick.RemoveAll(this);
    if (_watchAdButton) {
        _watchAdButton->OnWatchedAdSuccess.RemoveAll(this);
        _watchAdButton->OnWatchedAdFailure.RemoveAll(this);
    }
}

// Only the scene references are listed; the product, placement and callbacks arrive through
// `SetData`.
VORN_REFLECT(ProductWidget, Component) {
    FIELDS(_productName, _productDescription, _priceDisplay, _productIconLoader, _ownedGroup, _purchaseButton,
           _watchAdButton);
}

} // namespace VORN::Tarnox
