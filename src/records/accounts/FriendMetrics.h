#pragma once

#include "core/OrderedMap.h"
#include "records/accounts/MetricData.h"

#include <cstdint>
#include <string>

namespace VORN::Tarnox {

/// What the backend knows of one friend's play.
struct FriendMetrics {
    std::string uid;                        ///< The friend's backend id.
    OrderedMap<Metric, MetricData> entries; ///< By figure; a missing one reads as 0, an unknown name is dropped.

    /// 0 without an entry.
    int64_t TryGetMetric(Metric metric) const { return entries.ValueOr(metric).value; }
};

} // namespace VORN::Tarnox
