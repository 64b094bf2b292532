/*
 * Fills the event with the current segment's numbers, not the game's totals: length and run number
 * first, then end reason, items, result and rounded frame rate, with the settings helper returning
 * the finished event.
 */
#include "runner/analytics/RunFinishedEvent.h"

#include "core/Reflect.h"
#include "runner/analytics/RunEventParameters.h"

namespace VORN::Tarnox {

using namespace RunEventParameters;

AnalyticsDataEvent& RunFinishedEvent::Configure(RunEndedReason endedReason, const RunStats& runStats) {
    const RunStatsGroup& segment = runStats.CurrentRunStats;
    AddLength(Clear(), runStats.RunNumber, segment);
    AddParameter("end_reason", endedReason);
    AddItems(*this, segment);
    AddResult(*this, segment);
    AddParameter("avg_fps", RoundToInt(segment.AvgFps));
    return AddSetting(*this, runStats);
}

VORN_ENUM(RunEndedReason, None, Hit, Stumble, Leave, Quit);

} // namespace VORN::Tarnox
