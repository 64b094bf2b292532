/*
 * Counts ad views per placement and remembers the times of the last view and last clearing.
 */
#include "records/ads/AdPlacementsViews.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void AdPlacementsViews::AddVisualization(std::string_view adPlacementId, DateTime time) {
    ++AdsShown[adPlacementId];
    LastTimeShown = time;
}

// LastTimeShown is left alone, so the time of the last view outlives the daily clearing.
void AdPlacementsViews::Reset(DateTime time) {
    AdsShown.clear();
    LastCapReset = time;
}

VORN_REFLECT(AdPlacementsViews) {
    FIELD(AdsShown, SerializedAs("adsShown"));
    FIELD(LastCapReset, SerializedAs("lastCapReset"));
    FIELD(LastTimeShown, SerializedAs("lastTimeShown"));
}

} // namespace VORN::Tarnox
