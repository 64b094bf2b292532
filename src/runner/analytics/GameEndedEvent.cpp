/*
 * Builds the game_ended event from the totals over the whole game, adding the revive counts
 * between the shared item and result parameters.
 */
#include "runner/analytics/GameEndedEvent.h"

#include "runner/analytics/RunEventParameters.h"

namespace VORN::Tarnox {

using namespace RunEventParameters;

AnalyticsDataEvent& GameEndedEvent::Configure(const RunStats& runStats) {
    // AddLength returns nothing, so the later steps work on this event directly.
    AddLength(Clear(), runStats.RunNumber, runStats.TotalRunStats);
    AddItems(*this, runStats.TotalRunStats);
    AddParameter("key_revives", runStats.TotalKeyRevives).AddParameter("ad_revives", runStats.TotalAdRevives);
    AddResult(*this, runStats.TotalRunStats);
    return AddSetting(*this, runStats);
}

} // namespace VORN::Tarnox
