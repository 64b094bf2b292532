/*
 * Compares a remembered offer with a sale and maps its amount and price to JSON.
 */
#include "records/economy/DynamicProductContent.h"
#include "core/Reflect.h"
#include "records/economy/SalesData.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

bool DynamicProductContent::MatchesContent(const SalesData& sale) const {
    // The price comparison covers the ad placement too, and two missing prices do not match.
    return ItemAmount == sale.ItemAmount && Currency::IsSamePrice(Price, sale.DiscountPrice);
}

VORN_REFLECT(DynamicProductContent) {
    FIELD(ItemAmount, SerializedAs("itemAmount"));
    FIELD(Price, SerializedAs("price"));
}

} // namespace VORN::Tarnox
