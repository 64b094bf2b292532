#pragma once

#include "meta/store/promotions/DefaultPromotionShopWidget.h"
#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class RewardItemWidget;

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

} // namespace VORN::Tarnox
