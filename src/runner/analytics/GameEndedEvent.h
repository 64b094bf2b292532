#pragma once

#include "runner/analytics/RunStats.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

/// Of all segments of a game. Needs an active profile.
struct GameEndedEvent : AnalyticsDataEvent {
    GameEndedEvent() : AnalyticsDataEvent("game_ended") {}
    AnalyticsDataEvent& Configure(const RunStats& runStats);
};

} // namespace VORN::Tarnox
