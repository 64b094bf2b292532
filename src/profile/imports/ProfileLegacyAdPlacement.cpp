#include "profile/imports/ProfileLegacyAdPlacement.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyAdPlacement) {
    FIELD(DailyCountDate, SerializedAs("dailyCountDate"));
    FIELD(DailyCount, SerializedAs("dailyCount"));
}

} // namespace VORN::Tarnox
