/*
 * Maps an outfit's fields to their JSON names; only the id is marked as required, and the unlock
 * product is declared as a key of `ProductData`.
 */
#include "records/crew/OutfitData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/economy/ProductData.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(OutfitData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(ReferenceId, SerializedAs("referenceId"));
    FIELD(UnlockProduct, SerializedAs("unlockProduct"), TypedKeyReference<ProductData>());
    FIELD(IconForegroundColor, SerializedAs("iconForeground"));
    FIELD(IconBackgroundColor, SerializedAs("iconBackground"));
}

} // namespace VORN::Tarnox
