#pragma once

#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

struct ProductData;

enum class DiscountType { NoDiscount, DiscountPercentage, DiscountPrice };

/// What a sale changed on a product: for the screens to show, and for the next data pass to undo.
struct ProductSalesInfo {
    std::string SaleTimeSlotID;
    Shared<ProductData> ReplacedProduct;
    Shared<Currency> ReplacedPrice;
    float Discount = 0; ///< The old price for `DiscountPrice`; the factor paid for `DiscountPercentage`.
    Tarnox::DiscountType DiscountType = DiscountType::NoDiscount;
};

} // namespace VORN::Tarnox
