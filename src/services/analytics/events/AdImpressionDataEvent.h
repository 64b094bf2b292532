#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Ads {
struct ImpressionData;
} // namespace VORN::Ads

namespace VORN::Tarnox {

struct AdImpressionDataEvent : AnalyticsDataEvent {
    /// The game has no numbered screens to name; the parameter stays for the reports that expect it.
    static constexpr int NoScreen = -1;

    AdImpressionDataEvent() : AnalyticsDataEvent("ad_impression") {}
    AnalyticsDataEvent& Configure(const Ads::ImpressionData& data);
};

} // namespace VORN::Tarnox
