#pragma once

#include "meta/store/purchase/PurchaseFlowController.h"
#include "records/economy/Currency.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class BaseRewardWidget;
class ImageLoader;
class MeshPreviewController;
class NotEnoughCurrencySystem;
class PriceDisplay;
class RichTextLocalized;
class UITimeIndicator;
struct NotEnoughCurrencyStateInfo;
struct ProductData;

/// "ui_not_enough_event_coins_view": sells the event coins that a season's product lacks for keys, priced by the
/// season's curve, and then buys that product. It closes once both are paid, or when the player closes it.
class NotEnoughEventCoinsSlice final : public Slice {
public:
    static constexpr const char* EventCoinsNeededKey = "ui.eventCoins.eventCoinsNeeded";
    static constexpr const char* ExchangeProductId = "EventCoinsForKeys";

    void PrepareShow() override;
    void PrepareHide() override;
    void OnBuyButtonPressed();
    void Close();

    int MissingEventCoins() const { return _missingEventCoins; }
    /// 0 when the season gives no price.
    int KeyCost() const { return _keyCost; }

private:
    VORN_REFLECTED;
    void Update() override { _purchaseFlowController.Tick(); }
    void OnDestroy() override;
    void BuyLinkedProduct();
    void ListenToBackKey(bool listen);
    void OnBackKey();

    Ref<MeshPreviewController> _previewController; ///< May be unset.
    Ref<BaseRewardWidget> _rewardWidget;           ///< May be unset; the product's main item as a picture.
    Ref<ImageLoader> _productIconLoader;           ///< May be unset; the product's icon, in its place.
    Ref<PriceDisplay> _priceDisplay;
    Ref<SceneObject> _buyButton; ///< Hidden while nothing can be bought.
    Ref<RichTextLocalized> _missingCoinsLocalized;
    Ref<UITimeIndicator> _timeIndicator; ///< May be unset.

    Shared<NotEnoughCurrencyStateInfo> _stateInfo;
    bool _boughtCurrency = false;
    int _keyCost = 0;
    int _missingEventCoins = 0;
    Currency _currency;
    PurchaseFlowController _purchaseFlowController;
    Ref<NotEnoughCurrencySystem> _notEnoughCurrencySystem;
    bool _closed = false; ///< Makes a second close do nothing.
};

} // namespace VORN::Tarnox
