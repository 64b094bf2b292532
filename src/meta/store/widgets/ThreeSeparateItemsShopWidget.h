#pragma once

#include "meta/store/widgets/ProductShopWidget.h"
#include "meta/store/widgets/ProductWidget.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class BaseRewardWidget;
class UITimeIndicator;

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
