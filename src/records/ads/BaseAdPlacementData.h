#pragma once

#include <string>

namespace VORN::Tarnox {

/// What every ad placement has. For both caps -1 means no limit and 0 never available.
struct BaseAdPlacementData {
    /// Required. An AdPlacementOptionsId or an interstitial location's name; one the game never asks for is unused.
    std::string ID;
    std::string AdPlacementID; ///< Required. The name given to the ad library, and the key of the view counts.
    int DailyCap = 0;          ///< Views a day; -1 for no limit, 0 or less never available.
    int SessionCap = 0;        ///< Views for each start of the game; -1 for no limit, 0 or less never available.
};

} // namespace VORN::Tarnox
