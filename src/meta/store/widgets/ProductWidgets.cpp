/*
 * Fills the store's product cards and the tiles that hold them, from a cell's data down to labels,
 * icons and buttons. A tile's `RefreshWidget` picks the cell's product or the first product of its
 * promotion and hands it to a card through `SetData`, which stores it and runs `Refresh`. For a
 * promotion, `BuildPromotion` must run before `UpdatePromotionInfo`, which reads the fields it
 * leaves and starts the countdown that `Update` continues. Cards and tiles are given new data many
 * times, so click handlers are attached once and removed on destroy, while button visibility is
 * worked out again at refresh.
 */
#include "meta/store/widgets/ProductWidgets.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/scheduler/SchedulerManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"
#include "ui/UIHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/Localized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void ProductWidget::SetData(Shared<Tarnox::ProductData> product, Delegate<Shared<Tarnox::ProductData>> onTryPurchase,
                            Delegate<Shared<RewardItemData>> onWatchAdSuccess, Delegate<> onWatchAdFailure) {
    _productData = std::move(product);
    // A product without an ad placement gives an empty id and so a null `_adPlacementData`, which
    // makes `IsBuyableWithAds` false and hides the video button.
    const std::string placement = _productData ? _productData->GetAdPlacement() : std::string();
    _adPlacementData = placement.empty() ? nullptr : AdPlacementsManager::GetAdPlacementData({placement});
    // The callbacks are replaced together with the product, so those of an earlier owner do not
    // fire for the new one. An argument left out replaces the old callback with an empty one.
    _onTryPurchaseCallback = std::move(onTryPurchase);
    _onTryWatchAdSuccessCallback = std::move(onWatchAdSuccess);
    _onTryWatchAdFailureCallback = std::move(onWatchAdFailure);
    Refresh();
}

void ProductWidget::Refresh() {
    // With a null product nothing is touched, so the overridable steps below can take the product
    // by reference.
    if (!_productData)
        return;
    // Ownership is read first because `SetProductItemVisuals` and `IsBuyableWithAds` use the
    // stored `_isOwned`; read later, they would work with the answer for the previous state.
    _isOwned = AppManagers::Shop().IsProductOwned(*_productData);
    SetNameAndDescription(*_productData);
    SetProductItemVisuals(*_productData);
    SetPrice(*_productData);
    InitializeButtons();
}

void ProductWidget::SetNameAndDescription(const Tarnox::ProductData& product) {
    // Pairs each label with a pointer to its key, so both follow one rule: an empty key hides the
    // label, and a label that is not set is skipped.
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

// A product may have no cost, for instance when only a video buys it; the price display is then
// left alone.
void ProductWidget::SetPrice(const Tarnox::ProductData& product) {
    if (_priceDisplay && product.Cost)
        _priceDisplay->SetPrice(*product.Cost, false);
}

// The cap is asked for on each call and not stored, so a refresh after a watched video sees the
// placement's current state.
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
        // The video button is initialized only when it is shown, as `IsBuyableWithAds` has then
        // proved that the placement is not null.
        _watchAdButton->Owner().SetActive(byAd);
        if (byAd)
            _watchAdButton->Initialize(_adPlacementData, Ads::RequestType::Single);
    }
    // `std::exchange` returns the old flag: false on the first call, which goes on to bind, and
    // true on later ones. Without it, a card refreshed three times would handle one click three
    // times. The visibility above stays outside this guard because it has to follow every refresh.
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
    // The placement's own reward wins over the product. Without one, the product is processed as
    // purchased and its first item is what the callback reports, or null when it has no items.
    Shared<RewardItemData> reward = _adPlacementData ? _adPlacementData->Reward : nullptr;
    if (reward) {
        AdPlacementsManager::AddRewardFromAd(reward);
    } else {
        reward = _productData->Items.empty() ? nullptr : _productData->Items.front();
        AppManagers::Shop().ProcessPurchasedProduct(_productData);
    }
    _onTryWatchAdSuccessCallback(reward);
    // Runs after the delivery, so that the owned mark and both buttons reflect what the video has
    // just given and the placement's cap.
    Refresh();
}

// Nothing was delivered, so ownership is not read again; the button is set up anew with the same
// placement before the owner hears of the failure.
void ProductWidget::HandleWatchAdFailure() {
    if (_watchAdButton && _adPlacementData)
        _watchAdButton->Initialize(_adPlacementData, Ads::RequestType::Single);
    _onTryWatchAdFailureCallback();
}

// The buttons hold handlers bound to this card, which must go before the card does;
// `RemoveAll(this)` leaves handlers of other listeners in place.
void ProductWidget::OnDestroy() {
    if (_purchaseButton)
        _purchaseButton->OnClick.RemoveAll(this);
    if (_watchAdButton) {
        _watchAdButton->OnWatchedAdSuccess.RemoveAll(this);
        _watchAdButton->OnWatchedAdFailure.RemoveAll(this);
    }
}

// The lambdas call the handlers by name on `this`, so an override of the virtual
// `HandleOnClickViewButton` is the one that runs.
void ProductShopWidget::OnCreate() {
    ShopWidget::OnCreate();
    // Attached once for the tile's life; a pooled tile is bound again and again, and the handlers read its cell.
    if (_purchaseButton)
        _purchaseButton->OnClick.Add(this, [this] { HandleOnClickPurchaseButton(); });
    if (_viewButton)
        _viewButton->OnClick.Add(this, [this] { HandleOnClickViewButton(); });
}

void ProductShopWidget::OnDestroy() {
    if (_purchaseButton)
        _purchaseButton->OnClick.RemoveAll(this);
    if (_viewButton)
        _viewButton->OnClick.RemoveAll(this);
    ShopWidget::OnDestroy();
}

// The cell's own product is enough; the search for a promotion runs only when there is none.
bool ProductShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    return data.Product() != nullptr || AppManagers::Shop().FindValidPromotionForWidget(data) != nullptr;
}

void ProductShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                                          Delegate<bool> onViewportCatcherChange) {
    // The camera and the root are copied here and moved only in the call below, since the card
    // needs them too. The reverse order would hand the base class emptied references.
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
    // Everything from the previous cell is cleared first. `BuildPromotion` can return early, and
    // `UpdatePromotionInfo` would otherwise show the old promotion; the zero in `_timeLeft` also
    // stops the old countdown in `Update`.
    ProductData = nullptr;
    PromotionData = nullptr;
    PromotionDisplayData = nullptr;
    ScheduledPromotionData = nullptr;
    _timeLeft = 0;
    // A cell that names a promotion takes its buttons from the promotion's state, so it must
    // return before the ownership rules for plain products below.
    if (ShopWidgetData && !ShopWidgetData->Promotion.empty()) {
        BuildPromotion();
        UpdatePromotionInfo();
        return;
    }
    ProductData = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    if (ProductData)
        BuildProduct();
    // `IsAlreadyOwned` is false unless a subclass overrides it, so by default a plain product
    // shows the buy button and no owned mark.
    const bool owned = IsAlreadyOwned();
    if (_purchaseButton)
        _purchaseButton->Owner().SetActive(!owned);
    if (_alreadyOwned)
        _alreadyOwned->SetActive(owned);
    if (_viewButton)
        _viewButton->Owner().SetActive(false);
}

// Callers check `ProductData` first, and overrides may rely on that: `CurrencyShopWidget`
// dereferences it without a check.
void ProductShopWidget::BuildProduct() {
    if (_productWidget)
        _productWidget->SetData(ProductData);
}

// Needs a non-null `ShopWidgetData`, which `RefreshWidget` has checked. Each return before the
// display is found leaves `PromotionDisplayData` null, which `UpdatePromotionInfo` turns into a
// tile with both buttons and the promotion texts hidden.
void ProductShopWidget::BuildPromotion() {
    ScheduledPromotionData = AppManagers::Shop().FindValidPromotionForWidget(*ShopWidgetData);
    if (!ScheduledPromotionData)
        return;
    // The data attached to the schedule entry is preferred; the lookup by ID is the fallback.
    PromotionData = ScheduledPromotionData->PromotionData ? ScheduledPromotionData->PromotionData
                                                          : ShopManager::GetPromotionData(ScheduledPromotionData->ID);
    if (!PromotionData || PromotionData->ProductsData.empty())
        return;
    if (PromotionData->ShopPromotionDisplayData.empty())
        return AppLegacyLoggers::Instance().UI.Error(
            Format("There is not a valid display of type SHOP for {0}", PromotionData->ID));
    // The cast gives null both when there is no display of this type and when the one found is of
    // another class, so one check covers the two.
    PromotionDisplayData = std::dynamic_pointer_cast<ShopPromotionDisplayData>(
        PromotionData->GetDisplayOfType(DisplayInfoType::ShopWidget));
    if (!PromotionDisplayData) {
        // The message has the same text as the one above but names the first product's id, not the
        // promotion's, which matters when searching a log.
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
    // Without a display the keys below are empty strings, and the loop hides both labels.
    const Shared<SharedPromotionDisplayData> texts =
        PromotionDisplayData ? PromotionDisplayData->SharedDisplayData : nullptr;
    for (const auto& [label, key] : {std::pair{_promotionHeaderText, texts ? texts->HeadlineTextKey : std::string()},
                                     {_promotionBodyText, texts ? texts->DescriptionTextKey : std::string()}}) {
        if (!label)
            continue;
        label->Owner().SetActive(!key.empty());
        if (!key.empty())
            label->SetKey(key);
    }
    // `PromotionDisplayData` is set only after `BuildPromotion` has found
    // `ScheduledPromotionData`, so testing the first also covers the second.
    const Shared<TimeSlotData> slot = PromotionDisplayData ? ScheduledPromotionData->TimeSlot() : nullptr;
    // Counts the seconds from the client's clock to the end of the slot: an end at 18:00:00 read
    // at 17:58:30 gives 90. A slot that is over gives a negative number, and the text is hidden
    // just as it is for no slot.
    _timeLeft =
        slot ? static_cast<float>(
                   (SchedulerManager::GetTimeSlotStatus(slot).EndTime - AppCore::Time().ClientTime()).TotalSeconds())
             : 0.0f;
    // Must come before `WriteTimeLeft`, or the new time would be compared with the last one
    // written for the earlier promotion.
    _previousTimeLeft = TimeSpan::MinValue();
    if (_timeLeftText)
        _timeLeftText->Owner().SetActive(_timeLeft > 0);
    WriteTimeLeft();
}

void ProductShopWidget::Update() {
    ShopWidget::Update();
    // Tiles without a running countdown or a text leave here, so they cost almost nothing per
    // frame.
    if (_timeLeft <= 0 || !_timeLeftText)
        return;
    WriteTimeLeft();
    // Unscaled time keeps the countdown running at real speed when the game's time scale changes.
    // With 0.01 seconds left and a frame of 0.016 the value falls to -0.006, and the next `Update`
    // stops at the check above.
    _timeLeft -= Time::UnscaledDeltaTime();
}

void ProductShopWidget::WriteTimeLeft() {
    if (!_timeLeftText || _timeLeft <= 0)
        return;
    const TimeSpan current = TimeSpan::FromSeconds(_timeLeft);
    // `_previousTimeLeft` moves only when a text was written, so the next comparison is with the
    // time that the player sees and not with that of the last frame.
    if (const auto text = UIHelper::TryFormatTime(_previousTimeLeft, current, 2)) {
        _timeLeftText->SetTextDirectly(*text);
        _previousTimeLeft = current;
    }
}

void ProductShopWidget::HandleOnClickViewButton() {
    // Both are null on a cell without a promotion, so a click there does nothing.
    if (!PromotionDisplayData || !ScheduledPromotionData)
        return;
    if (const PromotionsHelper::Action action =
            PromotionsHelper::GetAction(&_purchaseFlowController, PromotionDisplayData, ScheduledPromotionData, false))
        action();
}

void CurrencyShopWidget::RefreshWidget() {
    // The base call comes first because it sets `ProductData`, from the cell or from its
    // promotion, and the price below reads it.
    ProductShopWidget::RefreshWidget();
    const bool banner = ShopWidgetData && !ShopWidgetData->Text.empty();
    if (_bannerGroup)
        _bannerGroup->SetActive(banner);
    if (banner && _bannerText)
        _bannerText->SetKey(ShopWidgetData->Text);
    if (_purchaseDisplay && ProductData && ProductData->Cost)
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *ProductData->Cost, false);
}

// Works from the cell passed in and not from the tile's own fields, so it does not depend on an
// earlier `RefreshWidget`.
std::string CurrencyShopWidget::GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) {
    const Shared<Tarnox::ProductData> product = data.Product();
    return product && product->ProductSalesInfo ? InGameNotificationsHelper::CoinOrKeySaleNotification()
                                                : ProductShopWidget::GetBreadcrumbNotificationPath(data);
}

void CurrencyShopWidget::BuildProduct() {
    ProductShopWidget::BuildProduct();
    // Gives an empty text for a product without a main item, so the labels need no case of their
    // own.
    const auto amountOf = [](const Tarnox::ProductData& product) {
        const Shared<RewardItemData> item = product.GetMainItem();
        return item ? LocalizationHelper::ShortenValue(item->Value) : std::string();
    };
    // Hidden first and shown again only for a sale, so a tile reused for an ordinary pack does not
    // keep the old amount.
    if (_previousProductName)
        _previousProductName->Owner().SetActive(false);
    // Starts from the receiver's default, which brings a reused tile back to its normal colours. A
    // sale replaces it, even with an empty string when no display or shared data is found;
    // `ApplyColorSchema` then warns and applies nothing.
    std::string schema = _colorSchemaReceiver ? _colorSchemaReceiver->DefaultColorSchemaId : std::string();
    const Shared<Tarnox::ProductData> replaced =
        ProductData->ProductSalesInfo ? ProductData->ProductSalesInfo->ReplacedProduct : nullptr;
    if (replaced) {
        if (_previousProductName) {
            _previousProductName->Owner().SetActive(true);
            // The amount is worked out now and the lambda owns its copy, so the label can call it
            // after this method has returned.
            _previousProductName->SetText([amount = amountOf(*replaced)] { return amount; });
        }
        // The sale's promotion is found by the replaced pack and the pack that replaces it, whose id this one now has.
        const Shared<ShopPromotionDisplayData> display = AppManagers::Shop().GetPromotionDisplayDataBySubtypeForProduct(
            PromotionShopWidgetType::CurrencyPack, replaced->Id, ProductData->Id);
        schema = display && display->SharedDisplayData ? display->SharedDisplayData->ColorSchema : std::string();
    }
    if (_currentProductName)
        _currentProductName->SetText([amount = amountOf(*ProductData)] { return amount; });
    // A pack that no sale touches keeps its own colours where the tile has no receiver.
    if (replaced || _colorSchemaReceiver)
        ApplyColorSchema(schema);
}

void CurrencyShopWidget::ApplyColorSchema(const std::string& schemaId) {
    // The empty id is checked before the receiver, so a call that lacks both logs just this
    // warning. In either case the tile keeps the colours it has.
    if (schemaId.empty())
        return AppLegacyLoggers::Instance().UI.Warning("[CurrencyShopWidget] ColorSchemaID provided not valid!");
    if (!_colorSchemaReceiver)
        return AppLegacyLoggers::Instance().UI.Warning(
            "[CurrencyShopWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget and fix the "
            "null ref in case you want to apply color schemas!");
    _colorSchemaReceiver->ApplySchema(schemaId);
}

// Reached through `Refresh`, so a new product also changes the currency that is shown.
// `_currencyType` is left alone without a label, as nothing would display it.
void CurrencyProductWidget::SetProductItemVisuals(const Tarnox::ProductData& product) {
    ProductWidget::SetProductItemVisuals(product);
    if (!_ownedCurrencyText)
        return;
    const Shared<RewardItemData> item = product.GetMainItem();
    _currencyType = item ? Currency::ToCurrency(item->ID) : CurrencyType::None;
    WriteOwned();
}

// Does nothing until both a currency and a profile with a wallet are known, so it can be called
// from `OnEnable` before the card has a product.
void CurrencyProductWidget::WriteOwned() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (_ownedCurrencyText && profile && profile->Wallet && _currencyType != CurrencyType::None)
        _ownedCurrencyText->SetText(std::to_string(profile->Wallet->GetCurrency(_currencyType)));
}

void CurrencyProductWidget::OnEnable() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (!_ownedCurrencyText || !profile || !profile->Wallet)
        return;
    // The handler compares with `_currencyType` when the event fires, so it follows a later
    // `SetData` without subscribing again.
    profile->Wallet->OnCurrencyUpdated.Add(this, [this](const Currency& currency, int, RewardOrigin) {
        if (currency.CurrencyType == _currencyType)
            WriteOwned();
    });
    // The balance may have changed while the card was disabled and not listening, so it is written
    // at once.
    WriteOwned();
}

void CurrencyProductWidget::OnDisable() {
    // Undoes the subscription from `OnEnable`; without it, each further enable would add another
    // handler.
    if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current; profile && profile->Wallet)
        profile->Wallet->OnCurrencyUpdated.RemoveAll(this);
}

// Any missing part, from the product to the player's upgrades, hides the tile: it is offered only
// when the modifier is known to be absent.
bool CoinDoublerShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    const Shared<Tarnox::ProductData> product = data.Product();
    const Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return item && profile && profile->Upgrades && !profile->Upgrades->HasModifierFor(item->ID);
}

// Replaces the base refresh with a single hand-over to the card, which shows the name, price and
// icon by itself.
void CoinDoublerShopWidget::RefreshWidget() {
    ProductData = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    if (_productWidget)
        _productWidget->SetData(ProductData);
}

// Attached here and not in `RefreshWidget`, which can run many times and would add a handler each
// time.
void CoinDoublerShopWidget::OnCreate() {
    ShopWidget::OnCreate();
    if (_button)
        _button->OnClick.Add(this, [this] { HandleOnClickPurchaseButton(); });
}

// The handler goes first and the base class is torn down last, the reverse of `OnCreate`.
void CoinDoublerShopWidget::OnDestroy() {
    if (_button)
        _button->OnClick.RemoveAll(this);
    ShopWidget::OnDestroy();
}

// Lists the card's references to its parts; state built at run time, such as `_productData` and
// `_buttonsBound`, stays out.
VORN_REFLECT(ProductWidget, Component) {
    FIELDS(_productName, _productDescription, _priceDisplay, _productIconLoader, _ownedGroup, _purchaseButton,
           _watchAdButton);
}
VORN_REFLECT(ProductShopWidget, ShopWidget) {
    FIELDS(_productWidget, _alreadyOwned, _promotionHeaderText, _promotionBodyText, _timeLeftText, _purchaseButton,
           _viewButton);
}
VORN_REFLECT(CurrencyShopWidget, ProductShopWidget) {
    FIELDS(_previousProductName, _currentProductName, _purchaseDisplay, _bannerGroup, _bannerText,
           _colorSchemaReceiver);
}
VORN_REFLECT(CurrencyProductWidget, ProductWidget) {
    FIELDS(_ownedCurrencyText);
}

VORN_REFLECT(CoinDoublerShopWidget, ShopWidget) {
    FIELDS(_productWidget, _button);
}

} // namespace VORN::Tarnox
