#pragma once

#include "core/OrderedMap.h"

#include <cstdint>
#include <string>

namespace VORN::Tarnox {

enum class Metric { Highscore, NumOfRuns };

struct MetricData {
    Metric id = Metric::Highscore;
    int64_t value = 0;
};

/// What the backend knows of one friend's play.
struct FriendMetrics {
    std::string uid;
    OrderedMap<Metric, MetricData> entries;

    /// 0 without an entry.
    int64_t TryGetMetric(Metric metric) const { return entries.ValueOr(metric).value; }
};

} // namespace VORN::Tarnox
