/*
 * Builds the achievement_claimed event, calling Clear() before it adds the type, goal, tier and
 * key count.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct AchievementCollectedEvent : AnalyticsDataEvent {
    AchievementCollectedEvent() : AnalyticsDataEvent("achievement_claimed") {}
    AnalyticsDataEvent& Configure(std::string_view type, int goal, int currentTier, int nextValue) {
        // nextValue is reported as "keys_collected"; goal, currentTier and nextValue are adjacent
        // ints, so swapped arguments still compile.
        return Clear()
            .AddParameter("type", type)
            .AddParameter(Keys::Goal, goal)
            .AddParameter("tier", currentTier)
            .AddParameter("keys_collected", nextValue);
    }
};

} // namespace VORN::Tarnox
