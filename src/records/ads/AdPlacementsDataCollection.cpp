/*
 * Binds the top-level ad section to its three data names and marks it for validation. The rewarded
 * video list may be left out, while the daily video and interstitial data are required.
 */
#include "records/ads/AdPlacementsDataCollection.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(AdPlacementsDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(AdPlacements, SerializedAs("adPlacements"));
    FIELD(DailyVideoPlacement, SerializedAs("dailyVideo"), RequiredAttribute());
    FIELD(InterstitialsData, SerializedAs("interstitialsData"), RequiredAttribute());
}

} // namespace VORN::Tarnox
