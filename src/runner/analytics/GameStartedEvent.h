/*
 * Declares the game_started event, named on construction and filled by Configure from the run
 * stats and current selections.
 */
#pragma once

#include "runner/analytics/RunStats.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

/// Needs an active profile.
struct GameStartedEvent : AnalyticsDataEvent {
    GameStartedEvent() : AnalyticsDataEvent("game_started") {}
    AnalyticsDataEvent& Configure(const RunStats& runStats);
};

} // namespace VORN::Tarnox
