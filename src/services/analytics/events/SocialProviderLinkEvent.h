/*
 * Builds the event that reports how linking a social account went; the caller supplies the
 * provider and one of the three status texts below.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct SocialProviderLinkEvent : AnalyticsDataEvent {
    static constexpr const char* AccountLinkedStatusDescription = "account_linked";
    static constexpr const char* AccountUnlinkedStatusDescription = "account_unlinked";
    static constexpr const char* LinkFailedStatusDescription = "linking_failed";

    SocialProviderLinkEvent() : AnalyticsDataEvent("social_link_requested") {}
    AnalyticsDataEvent& Configure(std::string_view providerId, std::string_view status) {
        // The result is a reference, so an event built as a temporary must be logged within the
        // same expression.
        return Clear().AddParameter("social_provider", providerId).AddParameter("status", status);
    }
};

} // namespace VORN::Tarnox
