#pragma once

#include "meta/store/promotions/BasePromotionShopWidget.h"
#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class ProductWidget;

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
