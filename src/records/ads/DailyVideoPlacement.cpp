#include "records/ads/DailyVideoPlacement.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(DailyVideoPlacement, AdPlacementData) {
    FIELD(EndRunSessionCap, SerializedAs("endRunSessionCap"), RequiredAttribute(), MinimumValueAttribute(-1));
}

} // namespace VORN::Tarnox
