/*
 * Turns the stored ids of a product and of the group it joins into their records. Each call looks
 * the id up again through KeyReference, so this type stores only the strings.
 */
#include "records/events/AddProductToGroupData.h"

#include "core/Reflect.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

Shared<ProductData> AddProductToGroupData::Product() const {
    return KeyReference<ProductData>::Get(ProductId);
}

Shared<ProductGroupData> AddProductToGroupData::Group() const {
    return KeyReference<ProductGroupData>::Get(GroupId);
}

VORN_REFLECT(AddProductToGroupData) {
    // The keys are "product" and "group" although the values are ids; the typed reference states
    // which kind of record each id belongs to.
    FIELD(ProductId, SerializedAs("product"), RequiredAttribute(), TypedKeyReference<ProductData>());
    FIELD(GroupId, SerializedAs("group"), RequiredAttribute(), TypedKeyReference<ProductGroupData>());
}

} // namespace VORN::Tarnox
