/*
 * Maps the configured fields of a sale line to their stored names, with the kind of record each id
 * refers to and limits for the numbers. None is marked as required, so a line without product or
 * group can be read; `IsValidSale` tells it apart. The nested promotion, time slot and replacement
 * pointers have no entry, as they are resolved later.
 */
#include "records/economy/SalesData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/economy/ProductGroupData.h"
#include "records/economy/PromotionData.h"
#include "json/SerializedAs.h"
#include "json/schema/MaximumValueAttribute.h"
#include "json/schema/MinimumValueAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(SalesData) {
    FIELD(ProductGroupID, SerializedAs("productGroupID"), TypedKeyReference<ProductGroupData>());
    FIELD(ProductID, SerializedAs("productID"), TypedKeyReference<ProductData>());
    FIELD(NestedPromotionID, SerializedAs("nestedPromotionID"), TypedKeyReference<PromotionData>());
    FIELD(ItemAmount, SerializedAs("itemAmount"), MinimumValueAttribute(0));
    FIELD(DiscountPrice, SerializedAs("discountPrice"));
    FIELD(DiscountPercentage, SerializedAs("discountPercentage"), MinimumValueAttribute(0), MaximumValueAttribute(1));
    // The stored name lacks the field's `ID`, but the value is still an id and not a product.
    FIELD(ReplacementProductID, SerializedAs("replacementProduct"), TypedKeyReference<ProductData>());
    FIELD(PurchaseCap, SerializedAs("purchaseCap"), MinimumValueAttribute(0));
    FIELD(Weight, SerializedAs("weight"), MinimumValueAttribute(0));
}

} // namespace VORN::Tarnox
