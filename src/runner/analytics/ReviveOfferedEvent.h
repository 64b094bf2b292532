#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct ReviveChoiceInfo;

struct ReviveOfferedEvent : AnalyticsDataEvent {
    ReviveOfferedEvent() : AnalyticsDataEvent("revive_offered") {}
    AnalyticsDataEvent& Configure(const ReviveChoiceInfo& choiceInfo, int currentGameNumber, int runNumber,
                                  bool hasReviveHint, std::string_view reviveHintType, int64_t reviveHintValue);
};

} // namespace VORN::Tarnox
