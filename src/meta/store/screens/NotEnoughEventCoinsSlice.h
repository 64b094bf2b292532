#pragma once

#include "meta/store/screens/NotEnoughCurrencySlice.h"
#include "records/economy/Currency.h"

namespace VORN::Tarnox {

class BaseRewardWidget;
class ImageLoader;
class MeshPreviewController;
class PriceDisplay;
class RichTextLocalized;
class UITimeIndicator;
struct ProductData;

/// "ui_not_enough_event_coins_view": sells the event coins that a season's product lacks for keys, priced by the
/// season's curve, and then buys that product. It closes once both are paid, or when the player closes it.
class NotEnoughEventCoinsSlice final : public NotEnoughCurrencySlice {
public:
    static constexpr const char* EventCoinsNeededKey = "ui.eventCoins.eventCoinsNeeded";
    static constexpr const char* ExchangeProductId = "EventCoinsForKeys";

    void PrepareShow() override;
    void OnBuyButtonPressed();

    int MissingEventCoins() const { return _missingEventCoins; }
    /// 0 when the season gives no price.
    int KeyCost() const { return _keyCost; }

private:
    VORN_REFLECTED;
    void BuyLinkedProduct();

    Ref<MeshPreviewController> _previewController; ///< May be unset.
    Ref<BaseRewardWidget> _rewardWidget;           ///< May be unset; the product's main item as a picture.
    Ref<ImageLoader> _productIconLoader;           ///< May be unset; the product's icon, in its place.
    Ref<PriceDisplay> _priceDisplay;
    Ref<SceneObject> _buyButton; ///< Hidden while nothing can be bought.
    Ref<RichTextLocalized> _missingCoinsLocalized;
    Ref<UITimeIndicator> _timeIndicator; ///< May be unset.

    int _keyCost = 0;
    int _missingEventCoins = 0;
    Currency _currency;
};

} // namespace VORN::Tarnox
