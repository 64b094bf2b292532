#include "records/economy/RewardedPopupData.h"

#include "records/content/TypedKeyReferenceAttribute.h"

namespace VORN::Tarnox {

struct ProductData;

VORN_REFLECT(RewardedPopupData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(ViewId, SerializedAs("viewId"), RequiredAttribute());
    FIELD(AdPlacementID, SerializedAs("adPlacementId"), RequiredAttribute());
}

} // namespace VORN::Tarnox
