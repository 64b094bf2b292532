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

} // namespace VORN::Tarnox
