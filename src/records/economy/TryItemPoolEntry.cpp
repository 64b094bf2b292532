/*
 * Maps one entry of the try-item pool to JSON, with both ids required and the weight not below
 * zero.
 */
#include "records/economy/TryItemPoolEntry.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/economy/ProductData.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(TryItemPoolEntry) {
    FIELD(ReferenceProductId, SerializedAs("referenceProductId"), RequiredAttribute());
    // The key is plural in the data, though it holds a single id.
    FIELD(ProductId, SerializedAs("productsId"), RequiredAttribute(), TypedKeyReference<ProductData>());
    FIELD(Weight, SerializedAs("weight"), MinimumValueAttribute(0));
}

} // namespace VORN::Tarnox
