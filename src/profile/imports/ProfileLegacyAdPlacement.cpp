/*
 * Maps the old daily ad count and its date to their JSON keys.
 */
#include "profile/imports/ProfileLegacyAdPlacement.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyAdPlacement) {
    FIELD(DailyCountDate, SerializedAs("dailyCountDate"));
    FIELD(DailyCount, SerializedAs("dailyCount"));
}

} // namespace VORN::Tarnox
