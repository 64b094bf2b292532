/*
 * Builds a product from a template and matches it to a sale by main quantity and price, on top of
 * the base check.
 */
#include "records/economy/DynamicProductData.h"

#include "records/economy/ProductSalesInfo.h"
#include "records/economy/SalesData.h"

namespace VORN::Tarnox {

DynamicProductData::DynamicProductData(const ProductData& templateProduct) : ProductData(templateProduct) {
    ProductSalesInfo = nullptr;
    Origin = ProductOrigin::Default;
    // The copied list still points at the template's items; cloning them keeps changes to this
    // product out of the template.
    for (auto& item : Items)
        item = item->Clone();
}

bool DynamicProductData::MatchesSale(const SalesData& sale) const {
    return ProductData::MatchesSale(sale) && GetMainQuantity() == sale.ItemAmount &&
           Currency::IsSamePrice(Cost, sale.DiscountPrice);
}

} // namespace VORN::Tarnox
