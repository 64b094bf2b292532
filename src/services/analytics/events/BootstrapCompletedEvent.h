/*
 * Builds the bootstrap_completed event, which sums up a start-up: its sequence, online state,
 * loading time, consent, age and region.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct BootstrapCompletedEvent : AnalyticsDataEvent {
    BootstrapCompletedEvent() : AnalyticsDataEvent("bootstrap_completed") {}
    // The parameters are added in another order than the arguments come. att and age are adjacent
    // ints, so a swapped call still compiles.
    AnalyticsDataEvent& Configure(std::string_view sequenceId, ConsentStatus consent, int att, int age,
                                  std::string_view region, bool isOnline, int64_t loadingTime) {
        return Clear()
            .AddParameter("sequence_id", sequenceId)
            .AddParameter("online", isOnline)
            .AddParameter("loading_time", loadingTime)
            .AddParameter("consent", consent)
            .AddParameter("att", att)
            .AddParameter("age", age)
            .AddParameter("region", region);
    }
};

} // namespace VORN::Tarnox
