/*
 * Sells a season product to a player who lacks event coins for it, in up to two purchases.
 * PrepareShow works out the shortfall and its price in keys, and OnBuyButtonPressed uses both: it
 * first exchanges keys for the missing coins, then BuyLinkedProduct buys the product itself.
 * Success sets _boughtCurrency and calls the base class's Close, which passes it to the caller.
 */
#include "meta/store/screens/NotEnoughEventCoinsSlice.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/rewards/widgets/BaseRewardWidget.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/NotEnoughCurrencyStateInfo.h"
#include "meta/store/widgets/MeshPreviewController.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/WalletModel.h"
#include "records/events/HuntData.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"

namespace VORN::Tarnox {
namespace {

/// The season's price of event coins in keys; null without a season configuration.
Shared<CurrencyConversionData> KeysToEventCoins() {
    const Shared<HuntData> hunts = GameDataManager::Instance().Hunts();
    return hunts && hunts->SeasonHuntConfiguration ? hunts->SeasonHuntConfiguration->KeysToEventCoins : nullptr;
}

} // namespace

void NotEnoughEventCoinsSlice::PrepareShow() {
    NotEnoughCurrencySlice::PrepareShow();
    const Shared<SeasonHunt>& season = AppManagers::Season().CurrentSeasonHunt;
    if (_timeIndicator) {
        _timeIndicator->Owner().SetActive(season != nullptr);
        if (season)
            _timeIndicator->SetTargetTime(season->TimeSlot.EndTime);
    }
    _stateInfo = Payload<NotEnoughCurrencyStateInfo>();
    if (!_stateInfo) {
        _stateInfo = New<NotEnoughCurrencyStateInfo>();
        _stateInfo->Currency = CurrencyType::EventCoins;
        _stateInfo->DismissWhenClosing = true;
    }
    // Left over from an earlier show, _closed would make Close do nothing and _boughtCurrency
    // would report an old purchase.
    _boughtCurrency = false;
    _closed = false;
    _keyCost = 0;
    _missingEventCoins = 0;
    // Hidden until the price is known, so each early return below leaves nothing to press.
    if (_buyButton)
        _buyButton->SetActive(false);

    const Shared<ProductData>& product = _stateInfo->Product;
    if (!product || product->Items.empty() || !product->Cost)
        return;
    if (_previewController)
        _previewController->ShowFromRewardItem(*product);
    // The product's own picture where it has one, else its main item's.
    const bool hasIcon = _productIconLoader && !product->Icon.empty();
    if (_productIconLoader) {
        _productIconLoader->Owner().SetActive(hasIcon);
        if (hasIcon)
            _productIconLoader->Request(product->Icon, nullptr);
    }
    if (_rewardWidget) {
        _rewardWidget->Owner().SetActive(!hasIcon);
        if (const Shared<RewardItemData> main = product->GetMainItem(); main && !hasIcon)
            _rewardWidget->SetData(*main);
    }

    // What the player holds already is not sold again; with enough held, only the product itself is bought.
    const int held = AppManagers::Profiles().Current->Wallet->GetCurrency(product->Cost->CurrencyType);
    // A product costing 100 with 30 held lacks 70; with 120 held the result is 0 rather than -20.
    _missingEventCoins = std::max(0, product->Cost->Value - held);
    const int missing = _missingEventCoins;
    _missingCoinsLocalized->SetText(
        [missing] { return AppManagers::Localization().FormatPlural(EventCoinsNeededKey, missing, missing); });

    const Shared<CurrencyConversionData> curve = KeysToEventCoins();
    // The season's curve is needed only for a shortfall. A player who holds enough can still buy
    // the product without one.
    if (_missingEventCoins > 0 && !curve) {
        AppLegacyLoggers::Instance().UI.Warning("[NotEnoughEventCoinsSlice] The season has no price of event coins");
        return;
    }
    _keyCost = _missingEventCoins > 0 ? curve->Convert(_missingEventCoins) : 0;
    _currency = Currency(CurrencyType::Keys, _keyCost);
    _priceDisplay->SetPrice(_currency, false);
    if (_buyButton)
        _buyButton->SetActive(true);
}

void NotEnoughEventCoinsSlice::OnBuyButtonPressed() {
    // Missing coins with a key cost of 0 mean that no price was found, and going on would hand out
    // the coins for nothing.
    if (_closed || !_stateInfo || !_stateInfo->Product || (_missingEventCoins > 0 && _keyCost <= 0))
        return;
    if (_missingEventCoins == 0)
        return BuyLinkedProduct();
    // The exchange is a product made up on the spot, so the ordinary purchase flow can charge the
    // keys and grant the coins. With 70 missing, it holds one item of 70 EventCoins for _keyCost
    // keys.
    auto exchange = New<ProductData>();
    exchange->Id = ExchangeProductId;
    exchange->ProductType = ProductType::CurrencyPack;
    exchange->Cost = New<Currency>(CurrencyType::Keys, _keyCost);
    exchange->Items.push_back(New<RewardItemData>(RewardType::Currency, "EventCoins", _missingEventCoins, 1));
    // The linked product is bought from the callback, not right after this call, because its cost
    // can be met only once the exchanged coins are in the wallet.
    _purchaseFlowController.DoPurchase(std::move(exchange), {this, &NotEnoughEventCoinsSlice::BuyLinkedProduct}, {},
                                       RewardOrigin::Default, RewardPlacement::Store, false);
}

void NotEnoughEventCoinsSlice::BuyLinkedProduct() {
    _purchaseFlowController.DoPurchase(_stateInfo->Product,
                                       {this,
                                        [this] {
                                            // Must be set before Close, which hands this value to
                                            // the caller's callback.
                                            _boughtCurrency = true;
                                            Close();
                                        }},
                                       {}, RewardOrigin::Default, RewardPlacement::Store, true);
}

VORN_REFLECT(NotEnoughEventCoinsSlice, NotEnoughCurrencySlice) {
    FIELDS(_previewController, _rewardWidget, _productIconLoader, _priceDisplay, _buyButton, _missingCoinsLocalized,
           _timeIndicator);
    METHODS(OnBuyButtonPressed);
}

} // namespace VORN::Tarnox
