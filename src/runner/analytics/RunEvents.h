#pragma once

#include "runner/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsDataEvent.h"

// Analytics events of the run. Those that take the run's statistics need an active profile.

namespace VORN::Tarnox {

struct ReviveChoiceInfo;

enum class RunEndedReason { None, Hit, Stumble, Leave, Quit };

struct GameStartedEvent : AnalyticsDataEvent {
    GameStartedEvent() : AnalyticsDataEvent("game_started") {}
    AnalyticsDataEvent& Configure(const RunStats& runStats);
};

/// Of one segment.
struct RunFinishedEvent : AnalyticsDataEvent {
    RunFinishedEvent() : AnalyticsDataEvent("run_finished") {}
    AnalyticsDataEvent& Configure(RunEndedReason endedReason, const RunStats& runStats);
};

/// Of all segments of a game.
struct GameEndedEvent : AnalyticsDataEvent {
    GameEndedEvent() : AnalyticsDataEvent("game_ended") {}
    AnalyticsDataEvent& Configure(const RunStats& runStats);
};

struct ReviveOfferedEvent : AnalyticsDataEvent {
    ReviveOfferedEvent() : AnalyticsDataEvent("revive_offered") {}
    AnalyticsDataEvent& Configure(const ReviveChoiceInfo& choiceInfo, int currentGameNumber, int runNumber,
                                  bool hasReviveHint, std::string_view reviveHintType, int64_t reviveHintValue);
};

} // namespace VORN::Tarnox
