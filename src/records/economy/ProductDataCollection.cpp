/*
 * Keeps the products by id, offers them to key lookups, takes in extra products and reverts what
 * sales changed. Sales alter the stored products in place and leave the old values in each
 * product's sales info, which is what the clean-up reads.
 */
#include "records/economy/ProductDataCollection.h"

#include "core/Reflect.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/economy/ProductSalesInfo.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

// The collection must already be owned by a shared pointer, or `shared_from_this` throws. The
// lambda holds such a pointer, so the collection lives as long as the registration, and it returns
// the map by reference, so products added later are found too.
void ProductDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<ProductData>().Register(
        [self = shared_from_this()]() -> auto& { return self->Products; });
}

void ProductDataCollection::AddProductsData(const std::vector<Shared<ProductData>>& products) {
    for (const auto& product : products)
        Products.try_emplace(product->Id, product);
}

void ProductDataCollection::CleanSalesInfo() {
    for (const auto& [id, product] : Products) {
        // Taking the info off the product first makes a second call harmless, while the local
        // pointer keeps the old values alive for the restore.
        const auto sale = product ? std::exchange(product->ProductSalesInfo, nullptr) : nullptr;
        // A replaced product already brings its old cost back, so the replaced price matters only
        // when the price alone was changed.
        if (sale && sale->ReplacedProduct)
            product->OverwriteProductContent(*sale->ReplacedProduct);
        else if (sale && sale->ReplacedPrice)
            product->Cost = sale->ReplacedPrice;
    }
}

VORN_REFLECT(ProductDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Products, SerializedAs("products"), RequiredAttribute());
    FIELD(Modifiers, SerializedAs("modifiers"), RequiredAttribute());
    FIELD(CurrencyPackVisuals, SerializedAs("currencyPackVisuals"));
}

} // namespace VORN::Tarnox
