/*
 * Adds the show requirements to the shared placement fields; authors must supply them, though null
 * lets the interstitial show.
 */
#include "records/ads/InterstitialPlacementData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(InterstitialPlacementData, BaseAdPlacementData) {
    FIELD(InterstitialRequirements, SerializedAs("interstitialRequirements"), RequiredAttribute());
}

} // namespace VORN::Tarnox
