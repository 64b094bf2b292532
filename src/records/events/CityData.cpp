/*
 * Maps a city to JSON and turns its stored product id into the product itself. The id is what gets
 * saved; the product is looked up on each call to UnlockProduct.
 */
#include "records/events/CityData.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

Shared<ProductData> CityData::UnlockProduct() const {
    return KeyReference<ProductData>::Get(UnlockProductId);
}

VORN_REFLECT(CityData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(IsActive, SerializedAs("isActive"), RequiredAttribute());
    FIELD(AngleCoordinates, SerializedAs("angleCoordinates"), RequiredAttribute());
    // The typed reference ties this id to ProductData; unlike the two fields above, it is not
    // marked as required.
    FIELD(UnlockProductId, SerializedAs("unlockProduct"), TypedKeyReference<ProductData>());
}

} // namespace VORN::Tarnox
