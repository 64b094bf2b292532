/*
 * Binds the global caps, which are required, and the interstitials per location, which may be left
 * out.
 */
#include "records/ads/InterstitialsData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(InterstitialsData) {
    FIELD(GlobalCaps, SerializedAs("globalCaps"), RequiredAttribute());
    FIELD(InterstitialPlacements, SerializedAs("interstitials"));
}

} // namespace VORN::Tarnox
