/*
 * Adds the end-of-run cap to the rewarded video fields; it must be present, and -1 is the lowest
 * value accepted.
 */
#include "records/ads/DailyVideoPlacement.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(DailyVideoPlacement, AdPlacementData) {
    FIELD(EndRunSessionCap, SerializedAs("endRunSessionCap"), RequiredAttribute(), MinimumValueAttribute(-1));
}

} // namespace VORN::Tarnox
