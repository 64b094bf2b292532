/*
 * Binds a product group to JSON and tests whether a product belongs to it.
 */
#include "records/economy/ProductGroupData.h"

#include "core/Lists.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

// Searches the resolved list, not `ProductIds`, so products that a data pass has added count as
// well.
bool ProductGroupData::ContainsProduct(const Shared<ProductData>& product) const {
    return Includes(Products(), product);
}

VORN_REFLECT(ProductGroupData) {
    FIELD(Id, SerializedAs("id"), JsonKey());
    FIELD(Name, SerializedAs("name"));
    FIELD(Subtitle, SerializedAs("subtitle"));
    FIELD(ProductIds, SerializedAs("products"), RequiredAttribute(), TypedKeyReference<ProductData>());
}

} // namespace VORN::Tarnox
