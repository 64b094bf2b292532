/*
 * Builds the asset_load_completion event for one asset.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct AssetLoadCompletionDataEvent : AnalyticsDataEvent {
    AssetLoadCompletionDataEvent() : AnalyticsDataEvent("asset_load_completion") {}
    AnalyticsDataEvent& Configure(std::string_view id, bool success, int64_t milliseconds) {
        // The success flag is sent as "result" and the duration in milliseconds as "latency"; a
        // failed load reports its duration as well.
        return Clear()
            .AddParameter("asset_id", id)
            .AddParameter("result", success)
            .AddParameter("latency", milliseconds);
    }
};

} // namespace VORN::Tarnox
