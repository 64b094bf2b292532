/*
 * Gives a placement's ad tally its compact JSON form for analytics: one-letter keys, with the
 * counters left out while they are zero.
 */
#include "meta/ads/SessionAdDataGroup.h"

#include <numeric>

#include "content/device/AppLifeCycle.h"
#include "core/Reflect.h"
#include "meta/ads/AdPlacementsManager.h"
#include "profile/ProfileManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfig.h"
#include "json/IgnoreIfDefault.h"
#include "json/JsonApi.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(SessionAdDataGroup) {
    FIELD(Placement, SerializedAs("p"));
    // A placement requested three times and never shown serializes to just its name and "r" as 3.
    FIELD(Impressions, SerializedAs("i"), IgnoreIfDefault());
    FIELD(Requested, SerializedAs("r"), IgnoreIfDefault());
    FIELD(Visualized, SerializedAs("c"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
