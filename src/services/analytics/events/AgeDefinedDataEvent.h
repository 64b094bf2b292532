/*
 * Builds the age_gate event, which reports the given age unchanged, with no range check.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct AgeDefinedDataEvent : AnalyticsDataEvent {
    AgeDefinedDataEvent() : AnalyticsDataEvent("age_gate") {}
    AnalyticsDataEvent& Configure(int age) { return Clear().AddParameter("age", age); }
};

} // namespace VORN::Tarnox
