#include "records/ads/AdPlacementsDataCollection.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(AdPlacementsDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(AdPlacements, SerializedAs("adPlacements"));
    FIELD(DailyVideoPlacement, SerializedAs("dailyVideo"), RequiredAttribute());
    FIELD(InterstitialsData, SerializedAs("interstitialsData"), RequiredAttribute());
}

} // namespace VORN::Tarnox
