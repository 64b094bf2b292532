/*
 * Builds the popup_closed event, which reports the popup, the view it belonged to and how it was
 * closed.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct PopupClosedEvent : AnalyticsDataEvent {
    // Texts for the action argument of Configure, which passes on any text without checking it.
    static constexpr const char* ActionDismiss = "Dismiss";
    static constexpr const char* ActionClaim = "Claim";
    static constexpr const char* ActionTimedOut = "TimedOut";
    static constexpr const char* ActionDoubleUp = "DoubleUp";

    PopupClosedEvent() : AnalyticsDataEvent("popup_closed") {}
    AnalyticsDataEvent& Configure(std::string_view popupId, std::string_view viewName, std::string_view action) {
        return Clear()
            .AddParameter(Keys::PopupId, popupId)
            .AddParameter(Keys::ScreenNumber, viewName)
            .AddParameter("action", action);
    }
};

} // namespace VORN::Tarnox
