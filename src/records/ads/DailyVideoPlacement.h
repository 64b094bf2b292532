#pragma once

#include "records/ads/AdPlacementData.h"

namespace VORN::Tarnox {

struct DailyVideoPlacement : AdPlacementData {
    /// Required; -1 or more. How often the end-of-run banner may offer the video in a start of the game.
    int EndRunSessionCap = 0;
};

} // namespace VORN::Tarnox
