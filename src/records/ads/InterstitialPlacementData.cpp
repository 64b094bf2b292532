#include "records/ads/InterstitialPlacementData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(InterstitialPlacementData, BaseAdPlacementData) {
    FIELD(InterstitialRequirements, SerializedAs("interstitialRequirements"), RequiredAttribute());
}

} // namespace VORN::Tarnox
