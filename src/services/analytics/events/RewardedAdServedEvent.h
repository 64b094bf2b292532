/*
 * Builds the rewarded_ad_served event's own parameters, completion and screen.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"
#include "services/analytics/events/RewardedAdEvent.h"

namespace VORN::Tarnox {

struct RewardedAdServedEvent : RewardedAdEvent {
    RewardedAdServedEvent() : RewardedAdEvent("rewarded_ad_served") {}
    // The placement is still to be added, by a ConfigureAs method chained to the result.
    RewardedAdEvent& ConfigureGeneric(bool completed, std::string_view screen) {
        AddParameter("completed", completed).AddParameter(Keys::Screen, screen);
        return *this;
    }
};

} // namespace VORN::Tarnox
