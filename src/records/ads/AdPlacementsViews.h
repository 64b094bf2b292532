#pragma once

#include "core/OrderedMap.h"
#include "records/profile/ModelBase.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// Views counted by placement.
struct AdPlacementsViews {
    /// Views by `AdPlacementID`; a count at or over a cap holds the placement back.
    OrderedMap<std::string, int> AdsShown;
    /// When the counts were last cleared; a day of the year other than today's clears them at start.
    DateTime LastCapReset;
    DateTime LastTimeShown; ///< Of the last view.

    int GetAdsShown(std::string_view placementId) const { return AdsShown.ValueOr(placementId); }
    void AddVisualization(std::string_view adPlacementId, DateTime time);
    void Reset(std::string_view placementId) { AdsShown.erase(placementId); }
    /// Forgets every count.
    void Reset(DateTime time);
};

} // namespace VORN::Tarnox
