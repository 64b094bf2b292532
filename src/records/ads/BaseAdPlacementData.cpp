/*
 * Binds the fields shared by all placements. Both ids are required; the caps are not, but they may
 * not go below -1, the value for no limit.
 */
#include "records/ads/BaseAdPlacementData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(BaseAdPlacementData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(AdPlacementID, SerializedAs("adPlacementId"), RequiredAttribute());
    FIELD(DailyCap, SerializedAs("dailyCap"), MinimumValueAttribute(-1));
    FIELD(SessionCap, SerializedAs("sessionCap"), MinimumValueAttribute(-1));
}

} // namespace VORN::Tarnox
