#pragma once

#include "meta/store/widgets/ShopWidget.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class ImageLoader;
class ProductWidget;
class PurchaseDisplay;
class RewardItemWidget;
class RichTextLocalized;
class UIElementColorReceiver;
class UITimeIndicator;
class VORNButton;
struct PromotionData;
struct ScheduledPromotionData;
struct ShopPromotionDisplayData;

/// A tile that sells or advertises the promotion that its cell names: its texts, picture, added-value badge, colours,
/// the time left and its products. A tap runs the promotion's call to action. Shown while the promotion runs with a
/// shop display and has something left to buy.
class BasePromotionShopWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;

    virtual void BuildPromotion();
    /// Takes the shop display; false, logged, when the promotion cannot be shown by this tile.
    virtual bool TryValidatePromotion();
    virtual void BuildProducts() {}
    virtual bool ShouldShowAddedValueLabel() const;
    /// Does nothing when the promotion or its display names no action.
    virtual void HandleOnClickPromotionButton();

    Shared<Tarnox::ScheduledPromotionData> ScheduledPromotionData;
    Shared<Tarnox::PromotionData> PromotionData;
    Shared<ShopPromotionDisplayData> PromotionDisplayData;

protected:
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    void SetLabel(const Ref<RichTextLocalized>& label, const std::string& key);

    // All may be unset.
    Ref<RichTextLocalized> _promotionHeaderText, _promotionBodyText;
    Ref<Image> _backgroundImage;
    Ref<ImageLoader> _backgroundImageLoader;
    Ref<UITimeIndicator> _timeIndicator;
    Ref<SceneObject> _badgeRoot;
    Ref<RichTextLocalized> _badgeText;
    Ref<VORNButton> _widgetButton;
    Ref<PurchaseDisplay> _purchaseDisplay;
    Ref<UIElementColorReceiver> _colorSchemaReceiver;
    bool _buttonBound = false;
};

/// A promotion of one product, shown by a product card whose buy button runs the promotion's action.
class DefaultPromotionShopWidget : public BasePromotionShopWidget {
public:
    void CleanupElement() override;
    std::string GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) override;
    bool TryValidatePromotion() override;
    void BuildProducts() override;

protected:
    Ref<ProductWidget> _productWidget; ///< May be unset.

private:
    VORN_REFLECTED;
};

/// The same, with the first item of the product shown large.
class BundleWithHighlightPromotionWidget final : public DefaultPromotionShopWidget {
public:
    void CleanupElement() override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void BuildProducts() override;

private:
    VORN_REFLECTED;
    Ref<RewardItemWidget> _highlightedItemWidget; ///< May be unset.
};

/// A promotion of several bundles side by side, one card each; the badge rides on one of them.
class MultipleBundlesPromotionShopWidget final : public BasePromotionShopWidget {
public:
    void CleanupElement() override;
    bool TryValidatePromotion() override;
    void BuildProducts() override;
    bool ShouldShowAddedValueLabel() const override;

private:
    VORN_REFLECTED;
    std::vector<Ref<ProductWidget>> _productWidgets;
    bool _mustMatchProductCount = true; ///< With false, cards beyond the promotion's products are hidden.
    int _moreValueBundleIndex = 0;      ///< The card whose bundle carries the badge, from 0; past the last, none.
};

} // namespace VORN::Tarnox
