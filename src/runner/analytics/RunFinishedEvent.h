#pragma once

#include "runner/analytics/RunStats.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

enum class RunEndedReason { None, Hit, Stumble, Leave, Quit };

/// Of one segment. Needs an active profile.
struct RunFinishedEvent : AnalyticsDataEvent {
    RunFinishedEvent() : AnalyticsDataEvent("run_finished") {}
    AnalyticsDataEvent& Configure(RunEndedReason endedReason, const RunStats& runStats);
};

} // namespace VORN::Tarnox
