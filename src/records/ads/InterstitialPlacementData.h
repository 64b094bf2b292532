#pragma once

#include "records/ads/BaseAdPlacementData.h"
#include "records/requirements/RequirementsCollection.h"

namespace VORN::Tarnox {

struct InterstitialPlacementData : BaseAdPlacementData {
    Shared<RequirementsCollection> InterstitialRequirements; ///< Required. Null lets the interstitial show.
};

} // namespace VORN::Tarnox
