#pragma once

#include "records/analytics/DataConsentModel.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct DataConsentEvent : AnalyticsDataEvent {
    DataConsentEvent() : AnalyticsDataEvent("data_consent") {}
    AnalyticsDataEvent& Configure(ConsentStatus outcome) {
        return Clear().AddParameter("outcome", outcome == ConsentStatus::Default ? ConsentStatus::NotAsked : outcome);
    }
};

} // namespace VORN::Tarnox
