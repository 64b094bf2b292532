#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

/// The "ad_totals" event: each value is a JSON array of `SessionAdDataGroup`.
struct SessionAdsTotalCountDataEvent : AnalyticsDataEvent {
    static constexpr const char* RewardedAdKey = "rewarded_video";
    static constexpr const char* InterstitialKey = "interstitial";

    SessionAdsTotalCountDataEvent() : AnalyticsDataEvent("ad_totals") {}
};

} // namespace VORN::Tarnox
