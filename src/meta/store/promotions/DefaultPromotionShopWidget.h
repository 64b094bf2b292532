#pragma once

#include "meta/store/promotions/BasePromotionShopWidget.h"
#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class ProductWidget;

/// A promotion of one product, shown by a product card whose buy button runs the promotion's action.
class DefaultPromotionShopWidget : public BasePromotionShopWidget {
public:
    void CleanupElement() override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    std::string GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) override;
    bool TryValidatePromotion() override;
    void BuildProducts() override;

protected:
    Ref<ProductWidget> _productWidget; ///< May be unset.

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
