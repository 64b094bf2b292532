#pragma once

#include "meta/store/widgets/ShopWidget.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AdsButtonWidget;
class UIElementColorReceiver;
struct PromotionData;
struct ScheduledPromotionData;
struct ShopPromotionDisplayData;
class ImageLoader;
class PriceDisplay;
struct AdPlacementData;
class PurchaseDisplay;
class RichTextLocalized;
class VORNButton;

/// A product's card: its name, description, icon and price, and the mark that it is owned. Store tiles pass no
/// callback, as their own buttons buy; another owner hears its buy button through `SetData`. A product that an ad
/// buys also gets a video button while its placement is not capped; the video delivers the product (or the
/// placement's own reward) and the owner hears of it through the ad callbacks.
class ProductWidget : public Component {
public:
    virtual void SetData(Shared<Tarnox::ProductData> product, Delegate<Shared<Tarnox::ProductData>> onTryPurchase = {},
                         Delegate<Shared<RewardItemData>> onWatchAdSuccess = {}, Delegate<> onWatchAdFailure = {});
    virtual void Refresh();
    /// For a card that shows a model: the camera that draws it and the root it goes under. Either may be unset.
    virtual void SetRenderElements(Ref<Camera> /*renderCamera*/, Ref<Transform> /*modelRoot*/) {}
    virtual void Cleanup() {}

    const Shared<Tarnox::ProductData>& ProductData() const { return _productData; }
    bool IsOwned() const { return _isOwned; }

protected:
    Ref<VORNButton> PurchaseButton() const { return _purchaseButton; }
    void OnDestroy() override;
    virtual void SetProductItemVisuals(const Tarnox::ProductData& product);
    virtual void SetNameAndDescription(const Tarnox::ProductData& product);
    virtual void SetPrice(const Tarnox::ProductData& product);
    virtual void InitializeButtons();

private:
    VORN_REFLECTED;
    void OnPurchaseButtonPressed() { _onTryPurchaseCallback(_productData); }
    /// A placement exists, it is not capped and the product is not owned.
    bool IsBuyableWithAds() const;
    void HandleWatchAdSuccess();
    void HandleWatchAdFailure();

    // All may be unset.
    Ref<RichTextLocalized> _productName, _productDescription;
    Ref<PriceDisplay> _priceDisplay;
    Ref<ImageLoader> _productIconLoader;
    Ref<SceneObject> _ownedGroup;
    Ref<VORNButton> _purchaseButton;
    Ref<AdsButtonWidget> _watchAdButton;

    Delegate<Shared<Tarnox::ProductData>> _onTryPurchaseCallback;
    Delegate<Shared<RewardItemData>> _onTryWatchAdSuccessCallback;
    Delegate<> _onTryWatchAdFailureCallback;
    Shared<Tarnox::ProductData> _productData;
    Shared<AdPlacementData> _adPlacementData; ///< The product's video placement, or null.
    bool _isOwned = false;
    bool _buttonsBound = false;
};

} // namespace VORN::Tarnox
