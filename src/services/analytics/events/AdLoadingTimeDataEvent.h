/*
 * Builds the ad_loading_time event, whose single parameter, "loading_ms", is a 64-bit time in
 * milliseconds.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct AdLoadingTimeDataEvent : AnalyticsDataEvent {
    AdLoadingTimeDataEvent() : AnalyticsDataEvent("ad_loading_time") {}
    AnalyticsDataEvent& Configure(int64_t time) { return Clear().AddParameter("loading_ms", time); }
};

} // namespace VORN::Tarnox
