/*
 * Builds the permanently_unlocked event from an item's type, id and origin.
 */
#pragma once

#include "records/economy/RewardOrigin.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct PermanentlyUnlockedEvent : AnalyticsDataEvent {
    PermanentlyUnlockedEvent() : AnalyticsDataEvent("permanently_unlocked") {}
    AnalyticsDataEvent& Configure(AnalyticsProductType type, std::string_view itemId, RewardOrigin origin) {
        // The origin is sent as given, without the change from Pickup to Run that BoxOpenedEvent
        // makes.
        return Clear()
            .AddParameter("item_type", type)
            .AddParameter("item_id", itemId)
            .AddParameter(Keys::Source, origin);
    }
};

} // namespace VORN::Tarnox
