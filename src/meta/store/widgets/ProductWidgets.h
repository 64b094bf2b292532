#pragma once

#include "core/DateTime.h"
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

/// A tile that sells the product of its cell, or the first product of the promotion that the cell names: then with
/// the promotion's texts, the time left in its slot, and a buy or view button by the promotion's call to action.
class ProductShopWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void CleanupElement() override;
    void RefreshWidget() override;
    virtual bool IsAlreadyOwned() const { return false; }
    /// Runs the promotion's call to action; nothing without a promotion or when it names none.
    virtual void HandleOnClickViewButton();

    Shared<Tarnox::ScheduledPromotionData> ScheduledPromotionData; ///< The promotion that backs the cell, or null.
    Shared<Tarnox::PromotionData> PromotionData;
    Shared<ShopPromotionDisplayData> PromotionDisplayData;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    virtual void BuildProduct();
    virtual void BuildPromotion();
    void UpdatePromotionInfo();

    Ref<ProductWidget> _productWidget; ///< May be unset.

private:
    VORN_REFLECTED;
    void WriteTimeLeft();

    // All may be unset.
    Ref<SceneObject> _alreadyOwned;
    Ref<RichTextLocalized> _promotionHeaderText, _promotionBodyText;
    Ref<RichTextLocalized> _timeLeftText;
    Ref<VORNButton> _purchaseButton;
    Ref<VORNButton> _viewButton;

    TimeSpan _previousTimeLeft = TimeSpan::MinValue();
    float _timeLeft = 0; ///< Seconds to the end of the promotion's slot.
};

/// A pack of one currency: its amount, and its price. A pack on sale also shows the amount of the pack that the sale
/// replaces, in the colours of the sale's promotion.
class CurrencyShopWidget final : public ProductShopWidget {
public:
    std::string GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;

protected:
    void BuildProduct() override;

private:
    VORN_REFLECTED;
    void ApplyColorSchema(const std::string& schemaId);

    Ref<RichTextLocalized> _previousProductName; ///< The replaced pack's amount; may be unset.
    Ref<RichTextLocalized> _currentProductName;  ///< The pack's amount.
    Ref<PurchaseDisplay> _purchaseDisplay;
    Ref<SceneObject> _bannerGroup; ///< Shown with the cell's text; may be unset.
    Ref<RichTextLocalized> _bannerText;
    Ref<UIElementColorReceiver> _colorSchemaReceiver; ///< May be unset.
};

/// A currency pack's card that also shows how much of that currency the player has, while it is enabled.
class CurrencyProductWidget final : public ProductWidget {
protected:
    void SetProductItemVisuals(const Tarnox::ProductData& product) override;

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override;
    void WriteOwned();

    Ref<TextLabel> _ownedCurrencyText; ///< May be unset.
    CurrencyType _currencyType = CurrencyType::None;
};

/// The coin doubler, while the player does not hold it.
class CoinDoublerShopWidget final : public ShopWidget {
public:
    /// The modifier is named by the product's main item.
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    Ref<ProductWidget> _productWidget;
    Ref<VORNButton> _button; ///< Runs the cell's action; may be unset.
};

} // namespace VORN::Tarnox
