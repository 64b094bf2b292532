/*
 * Records the products a promotion offered, keyed by id, and maps that record to its stored names.
 * The overload for a `ProductData` reduces it to an id and, for a dynamic product, its amount and
 * price, then leaves the insertion to the other overload.
 */
#include "records/economy/ResolvedPromotionInstance.h"

#include "core/Reflect.h"
#include "records/economy/PromotionData.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void ResolvedPromotionInstance::AddProduct(const ProductData& product) {
    AddProduct(product.Id, product.IsDynamic ? New<DynamicProductContent>(
                                                   DynamicProductContent{product.GetMainQuantity(), product.Cost})
                                             : nullptr);
}

void ResolvedPromotionInstance::AddProduct(const std::string& id, Shared<DynamicProductContent> content) {
    // Assigning again would set the purchase count back to 0, so a repeated id leaves the first
    // entry as it is.
    if (!GetProduct(id))
        ProductsOffered[id] = New<ResolvedPromotionProduct>(ResolvedPromotionProduct{id, 0, std::move(content)});
}

VORN_REFLECT(ResolvedPromotionInstance) {
    FIELD(OfferTime, SerializedAs("offerTime"));
    FIELD(TimeSlotId, SerializedAs("timeSlotId"));
    FIELD(ProductsOffered, SerializedAs("productsOffered"));
}

} // namespace VORN::Tarnox
