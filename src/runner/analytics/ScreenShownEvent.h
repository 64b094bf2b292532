/*
 * Declares the event for a change of screen; `Configure` fills it and returns it, so the call can
 * be chained.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct ScreenShownEvent : AnalyticsDataEvent {
    ScreenShownEvent() : AnalyticsDataEvent("screen_shown") {}
    AnalyticsDataEvent& Configure(std::string_view nextScreen, int previousScreenTimeMS,
                                  std::string_view nextScreenData, std::string_view previousScreen);
};

} // namespace VORN::Tarnox
