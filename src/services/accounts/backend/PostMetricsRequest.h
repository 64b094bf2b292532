/*
 * Collects metric values for one post, keyed by metric.
 */
#pragma once

#include "records/accounts/FriendMetrics.h"

namespace VORN::Tarnox {

struct PostMetricsRequest {
    // Overwrites instead of summing: adding 5 and then 7 for one metric leaves 7.
    void AddMetric(Metric metric, int64_t value) { metrics[metric] = {metric, value}; }

    OrderedMap<Metric, MetricData> metrics;
};

} // namespace VORN::Tarnox
