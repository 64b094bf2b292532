/*
 * Fills the event from the theme system's state at the moment of the call, so Configure must run
 * while that state is the one to report. Clear comes first, to drop parameters from earlier use.
 */
#include "runner/world/themes/CityTravelDataEvent.h"

#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

AnalyticsDataEvent& CityTravelDataEvent::Configure(int64_t loadingTimeMs, bool loadSuccess) {
    return Clear()
        .AddParameter("city", ThemeSystem::Instance().CurrentCity())
        .AddParameter("previous_city", ThemeSystem::Instance().GetFeaturedOrBuiltInCityID())
        .AddParameter("loading_time_elapsed", loadingTimeMs)
        .AddParameter("load_state", loadSuccess);
}

} // namespace VORN::Tarnox
