#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Platform {
struct MediationImpression;
} // namespace VORN::Platform

namespace VORN::Tarnox {

struct AdImpressionDataEvent : AnalyticsDataEvent {
    AdImpressionDataEvent() : AnalyticsDataEvent("ad_impression") {}
    AnalyticsDataEvent& Configure(const Platform::MediationImpression& data);
};

} // namespace VORN::Tarnox
