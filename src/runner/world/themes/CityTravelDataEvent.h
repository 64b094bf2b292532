#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

/// A city's scene loaded, or failed to, with how long it took; the theme system logs it.
struct CityTravelDataEvent : AnalyticsDataEvent {
    CityTravelDataEvent() : AnalyticsDataEvent("city_travel") {}
    AnalyticsDataEvent& Configure(int64_t loadingTimeMs, bool loadSuccess);
};

} // namespace VORN::Tarnox
