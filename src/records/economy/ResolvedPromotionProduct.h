#pragma once

#include "records/economy/DynamicProductContent.h"
#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

/// A product that a promotion offered to this player.
struct ResolvedPromotionProduct {
    bool IsDynamicProduct() const { return ProductContent != nullptr; }
    bool MatchesSale(const SalesData& sale) const;

    std::string Id;        ///< The product's id.
    int PurchaseCount = 0; ///< Bought in this offer; at the promotion's cap the product counts as sold out.
    Shared<DynamicProductContent> ProductContent; ///< Null for a fixed product; else the amount and price offered.
};

} // namespace VORN::Tarnox
