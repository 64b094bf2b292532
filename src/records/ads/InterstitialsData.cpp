#include "records/ads/InterstitialsData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(InterstitialsData) {
    FIELD(GlobalCaps, SerializedAs("globalCaps"), RequiredAttribute());
    FIELD(InterstitialPlacements, SerializedAs("interstitials"));
}

} // namespace VORN::Tarnox
