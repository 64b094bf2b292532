/*
 * Builds the box_opened event from a box id and the origin of the box.
 */
#pragma once

#include "records/economy/RewardOrigin.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct BoxOpenedEvent : AnalyticsDataEvent {
    BoxOpenedEvent() : AnalyticsDataEvent("box_opened") {}
    AnalyticsDataEvent& Configure(std::string_view id, RewardOrigin origin) {
        // A Pickup origin is reported as Run; other origins go out unchanged.
        return Clear()
            .AddParameter("box_type", id)
            .AddParameter(Keys::Source, origin == RewardOrigin::Pickup ? RewardOrigin::Run : origin);
    }
};

} // namespace VORN::Tarnox
