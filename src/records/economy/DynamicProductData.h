#pragma once

#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

struct SalesData;
struct ScheduledPromotionData;

/// A copy of a template product, made for one sale of one promotion.
struct DynamicProductData : ProductData {
    explicit DynamicProductData(const ProductData& templateProduct);

    bool MatchesSale(const SalesData& sale) const override;

    std::weak_ptr<ScheduledPromotionData> ContainerPromotion; ///< Weak, because the promotion holds its products.
};

} // namespace VORN::Tarnox
