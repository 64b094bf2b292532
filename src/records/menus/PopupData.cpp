#include "records/menus/PopupData.h"

#include "records/ads/CrossPromotionPopupEntry.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(PopupEntry) {
    FIELD(Type, SerializedAs("type"), RequiredAttribute(), EnumAsString());
    FIELD(ViewConfig, SerializedAs("viewConfig"));
    FIELD(RuntimeGroup, SerializedAs("runtimeGroup"));
    FIELD(PopupIntervalMinutes, SerializedAs("popupIntervalMinutes"));
    FIELD(SessionCap, SerializedAs("sessionCap"));
    FIELD(DailyCap, SerializedAs("dailyCap"));
    FIELD(TotalCap, SerializedAs("totalCap"));
    FIELD(Requirements, SerializedAs("requirements"));
}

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
