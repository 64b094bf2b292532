#pragma once

#include "records/ads/InterstitialPlacementData.h"
#include "records/ads/InterstitialsGlobalCapData.h"
#include "records/economy/RewardItemData.h"

#include <vector>

namespace VORN::Tarnox {

struct InterstitialsData {
    /// Required. None that applies gives 30 a day, no session limit, 120 seconds apart.
    std::vector<Shared<InterstitialsGlobalCapData>> GlobalCaps;
    /// One per location; a location without one shows no interstitial.
    std::vector<Shared<InterstitialPlacementData>> InterstitialPlacements;
};

} // namespace VORN::Tarnox
