/*
 * Builds the popup_displayed event from a popup id and a view name, the latter sent under
 * Keys::ScreenNumber.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct PopupDisplayedEvent : AnalyticsDataEvent {
    PopupDisplayedEvent() : AnalyticsDataEvent("popup_displayed") {}
    AnalyticsDataEvent& Configure(std::string_view popupId, std::string_view viewName) {
        return Clear().AddParameter(Keys::PopupId, popupId).AddParameter(Keys::ScreenNumber, viewName);
    }
};

} // namespace VORN::Tarnox
