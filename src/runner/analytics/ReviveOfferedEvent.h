#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct ReviveChoiceInfo;

/// The kind of milestone a revive offer reminds the player of, as the reports name it.
enum class ReviveHintType { None, HighScore, DailyChallenge, CoinMeter, CityChallege };

struct ReviveOfferedEvent : AnalyticsDataEvent {
    ReviveOfferedEvent() : AnalyticsDataEvent("revive_offered") {}
    AnalyticsDataEvent& Configure(const ReviveChoiceInfo& choiceInfo, int currentGameNumber, int runNumber,
                                  bool hasReviveHint, ReviveHintType reviveHintType, int64_t reviveHintValue);
};

} // namespace VORN::Tarnox
