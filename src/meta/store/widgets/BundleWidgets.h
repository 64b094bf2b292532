#pragma once

#include "meta/store/widgets/ProductWidgets.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class BaseRewardWidget;
class PromotionInfoWidget;
class ThumbnailsElasticRowWidget;
class UITimeIndicator;

/// Whether a bundle's card offers an info button that lists its contents.
enum class InfoButtonDisplayMode { AlwaysShow, ShowIfContainsNonConsumable };

/// A bundle's card: the product card with a row of thumbnails of what it holds, and while it is not owned an info
/// button that lists the whole bundle.
class BundleWidget final : public ProductWidget {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

    /// Whether the info button is offered now.
    bool ShowsInfoButton() const;
    /// The contents panel shows the product's items beside the info button.
    void HandleInfoButtonClicked();

protected:
    void SetProductItemVisuals(const Tarnox::ProductData& product) override;

private:
    VORN_REFLECTED;

    bool _onlyShowConsumables = true;                            ///< Else the thumbnails show every item.
    Ref<ThumbnailsElasticRowWidget> _thumbnailsElasticRowWidget; ///< May be unset.
    InfoButtonDisplayMode _infoButtonDisplayMode = InfoButtonDisplayMode::ShowIfContainsNonConsumable;
    Ref<PromotionInfoWidget> _infoWidget; ///< May be unset; then there is no info button.
    Ref<VORNButton> _infoButton;          ///< May be unset.
};

/// A bundle for sale; as a value pack, only while it is the next of the value-pack group that the player does not
/// own, so that the packs are offered one at a time, in order.
class BundleShopWidget final : public ProductShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;

private:
    VORN_REFLECTED;
    bool _isValuePack = false;
};

/// Always the next value pack of the shop's group: the first that the player does not own. Buying it moves the tile
/// to the one after; once all are owned the tile goes.
class DynamicBundleShopWidget final : public ProductShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) override;
    void CleanupElement() override;

private:
    VORN_REFLECTED;
    Ref<PurchaseDisplay> _purchaseDisplay; ///< May be unset.
    Ref<VORNButton> _purchaseFlowButton;   ///< May be unset; buys the pack shown.
};

/// A promotion of three products: the first item of each in its own picture, or one picture of the whole promotion,
/// with its added-value badge and the time left.
class ThreeSeparateItemsShopWidget final : public ProductShopWidget {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void CleanupElement() override;

protected:
    void BuildPromotion() override;

private:
    VORN_REFLECTED;
    Ref<SceneObject> _productsRoot;
    std::vector<Ref<BaseRewardWidget>> _rewardItemWidgets; ///< One for each product of the promotion.
    Ref<Image> _promotedImage;
    Ref<ImageLoader> _promotedImageLoader;
    Ref<UITimeIndicator> _timeIndicator; ///< May be unset.
    Ref<SceneObject> _badgeRoot;         ///< May be unset.
    Ref<RichTextLocalized> _badgeText;
    std::string _currentPromotionSprite;
};

} // namespace VORN::Tarnox
