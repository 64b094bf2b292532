/*
 * Maps the try-item popup's progress to JSON, so the wait, the offered products and a purchase
 * offer still due can be restored.
 */
#include "records/economy/TryItemPopupState.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(TryItemPopupState) {
    FIELD(MinRunToShow, SerializedAs("minRunToShow"));
    FIELD(CurrentImpressions, SerializedAs("currentImpressions"));
    FIELD(LastOfferedProducts, SerializedAs("lastOfferedProducts"));
    FIELD(ShouldOfferPurchase, SerializedAs("shouldOfferPurchase"));
}

} // namespace VORN::Tarnox
