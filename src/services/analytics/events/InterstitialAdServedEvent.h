/*
 * Builds the interstitial_ad_served event from a placement.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct InterstitialAdServedEvent : AnalyticsDataEvent {
    InterstitialAdServedEvent() : AnalyticsDataEvent("interstitial_ad_served") {}
    // The available flag is sent either way, so the event can also report a placement that had no
    // ad.
    AnalyticsDataEvent& Configure(std::string_view placementId, bool available) {
        return Clear().AddParameter(Keys::Placement, placementId).AddParameter(Keys::Available, available);
    }
};

} // namespace VORN::Tarnox
