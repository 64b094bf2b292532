/*
 * Builds the rewarded_ad_clicked event's own parameters.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"
#include "services/analytics/events/RewardedAdEvent.h"

namespace VORN::Tarnox {

struct RewardedAdClickedEvent : RewardedAdEvent {
    RewardedAdClickedEvent() : RewardedAdEvent("rewarded_ad_clicked") {}
    // Returns RewardedAdEvent& so that the caller can chain a ConfigureAs method to add the
    // placement.
    RewardedAdEvent& ConfigureGeneric(bool isAdReady, std::string_view screen) {
        AddParameter(Keys::Available, isAdReady).AddParameter(Keys::Screen, screen);
        return *this;
    }
};

} // namespace VORN::Tarnox
