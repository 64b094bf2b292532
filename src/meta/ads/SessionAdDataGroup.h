/*
 * Plain per-placement record of ad counts, the unit that gets serialized.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct SessionAdDataGroup {
    std::string Placement;
    int Impressions = 0;
    int Requested = 0;
    int Visualized = 0;
};

} // namespace VORN::Tarnox
