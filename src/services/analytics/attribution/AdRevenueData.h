/*
 * Plain values for the revenue of one ad impression; the provider sends only those ImpressionData
 * keys it knows.
 */
#pragma once

#include "core/OrderedMap.h"

namespace VORN::UserAttribution {

using AttributionData = OrderedMap<std::string, std::string>;

struct AdRevenueData {
    std::string MediationName;
    std::string CurrencyCode;
    float Revenue = 0;
    AttributionData ImpressionData;
};

} // namespace VORN::UserAttribution
