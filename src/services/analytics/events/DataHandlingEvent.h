/*
 * Builds the data_handling event, which reports one action as text.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct DataHandlingEvent : AnalyticsDataEvent {
    // Action texts for Configure, which does not check that its argument is one of them.
    static constexpr const char* TermsOfUse = "TermsOfUse";
    static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
    static constexpr const char* Confirm = "Confirm";

    DataHandlingEvent() : AnalyticsDataEvent("data_handling") {}
    AnalyticsDataEvent& Configure(std::string_view action) { return Clear().AddParameter("action", action); }
};

} // namespace VORN::Tarnox
