#include "records/menus/PopupData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(PopupData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(PopupIntervalSeconds, SerializedAs("popupIntervalSeconds"), RequiredAttribute());
    FIELD(MaxPopupsPerTime, SerializedAs("maxPopupsPerTime"), RequiredAttribute());
    FIELD(PreInterstitialPopups, SerializedAs("preInterstitialPopups"));
    FIELD(PostInterstitialPopups, SerializedAs("postInterstitialPopups"));
    FIELD(EndRunPopups, SerializedAs("endRunPopups"));
    FIELD(CrossPromotionPopups, SerializedAs("crossPromotionPopups"));
}

} // namespace VORN::Tarnox
