/*
 * Builds the event for a change of screen from the caller's values, plus one that it looks up
 * itself.
 */
#include "runner/analytics/ScreenShownEvent.h"

#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "runner/analytics/SharedFeatureEvents.h"

namespace VORN::Tarnox {

AnalyticsDataEvent& ScreenShownEvent::Configure(std::string_view nextScreen, int previousScreenTimeMS,
                                                std::string_view nextScreenData, std::string_view previousScreen) {
    // The data of the previous screen is not a parameter: it is the season id at the moment of the
    // call.
    return Clear()
        .AddParameter("next_screen", nextScreen)
        .AddParameter("previous_screen_time_msec", previousScreenTimeMS)
        .AddParameter("next_screen_data", nextScreenData)
        .AddParameter("previous_screen", previousScreen)
        .AddParameter("previous_screen_data", AppManagers::SeasonHunt().GetSeasonIdIfExists());
}

} // namespace VORN::Tarnox
