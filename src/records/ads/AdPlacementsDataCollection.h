#pragma once

#include "records/ads/AdPlacementData.h"
#include "records/ads/DailyVideoPlacement.h"
#include "records/ads/InterstitialsData.h"
#include "records/economy/RewardItemData.h"

#include <vector>

namespace VORN::Tarnox {

/// The game-data section "adPlacements".
struct AdPlacementsDataCollection {
    /// The rewarded videos; a placement asked for and missing is never available.
    std::vector<Shared<AdPlacementData>> AdPlacements;
    /// The daily video; required of authors. A set without it is still read: no daily video is offered then.
    Shared<Tarnox::DailyVideoPlacement> DailyVideoPlacement;
    Shared<Tarnox::InterstitialsData> InterstitialsData; ///< Required.
};

} // namespace VORN::Tarnox
