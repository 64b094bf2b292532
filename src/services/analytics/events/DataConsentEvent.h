#pragma once

#include "records/analytics/DataConsentModel.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct DataConsentEvent : AnalyticsDataEvent {
    DataConsentEvent() : AnalyticsDataEvent("data_consent") {}
    /// A status that is none of the four adds no parameter.
    AnalyticsDataEvent& Configure(ConsentStatus outcome) {
        using enum ConsentStatus;
        Clear();
        if (outcome == Default || outcome == NotAsked || outcome == Given || outcome == Refused)
            AddParameter("outcome", outcome == Default ? NotAsked : outcome);
        return *this;
    }
};

} // namespace VORN::Tarnox
