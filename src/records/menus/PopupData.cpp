/*
 * Maps the popup section to JSON and marks it as validatable data. The two limits are required;
 * the four lists are not, and one that is left out stays empty.
 */
#include "records/menus/PopupData.h"

#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(PopupData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(PopupIntervalSeconds, SerializedAs("popupIntervalSeconds"), RequiredAttribute());
    // Were this to stay at its default of 0, no popup would open from a collection.
    FIELD(MaxPopupsPerTime, SerializedAs("maxPopupsPerTime"), RequiredAttribute());
    FIELD(PreInterstitialPopups, SerializedAs("preInterstitialPopups"));
    FIELD(PostInterstitialPopups, SerializedAs("postInterstitialPopups"));
    FIELD(EndRunPopups, SerializedAs("endRunPopups"));
    FIELD(CrossPromotionPopups, SerializedAs("crossPromotionPopups"));
}

} // namespace VORN::Tarnox
