/*
 * Maps the fields that all rewarded popups share to their stored names, and marks each as
 * required.
 */
#include "records/economy/RewardedPopupData.h"

#include "foundation/random/VornRandomContainer.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

struct ProductData;

VORN_REFLECT(RewardedPopupData) {
    // `RewardedPopupDataCollection` looks popups up by this text, so it must differ between them.
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(ViewId, SerializedAs("viewId"), RequiredAttribute());
    FIELD(AdPlacementID, SerializedAs("adPlacementId"), RequiredAttribute());
}

} // namespace VORN::Tarnox
