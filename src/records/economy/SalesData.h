#pragma once

#include "records/economy/ProductData.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotData.h"

namespace VORN::Tarnox {

struct PromotionData;

/// One line of a promotion: it offers a product, or changes a product or a whole group while the promotion runs.
/// Of a fixed price, a percentage and a replacement only the first that is set applies.
struct SalesData {
    bool IsProductSale() const { return !ProductID.empty(); }
    bool IsGroupSale() const { return !ProductGroupID.empty(); }
    bool IsValidSale() const { return IsProductSale() || IsGroupSale(); }

    std::string ProductGroupID;     ///< A shop group whose products all go on sale; an unknown one changes nothing.
    std::string ProductID;          ///< The product offered or changed; an unknown one is left out, logged.
    std::string NestedPromotionID;  ///< For `RandomNotOwnedNested`: the promotion whose first sale this one takes.
    int ItemAmount = 0;             ///< For a dynamic product.
    Shared<Currency> DiscountPrice; ///< The price while on sale; also a dynamic product's price.
    /// The factor paid, from 0 to 1: 0.7 takes 30 % off; 0 for none. The price is rounded down.
    float DiscountPercentage = 0;
    /// A product whose content this one takes while on sale; an unknown one changes nothing.
    std::string ReplacementProductID;
    int PurchaseCap = 0; ///< Purchases in one offer, after which the product counts as sold out; 0 for none.
    int Weight = 0;      ///< Odds for the random types; 0 or more, 0 is drawn only when alone.

    // Set by the data pass.
    Shared<PromotionData> NestedPromotion;
    Shared<TimeSlotData> TimeSlot;
    Shared<ProductData> ReplacementProduct;
};

} // namespace VORN::Tarnox
