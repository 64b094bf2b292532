/*
 * Registers the three fields of the mapping with the reflection system, so that the lists of
 * mappings held by the daily event tab and popup can be read along with those classes' own
 * reflected fields.
 */
#include "meta/events/live/screens/DailyEventPanelMapping.h"

#include <algorithm>

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/events/live/screens/DailyEventPanel.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/menus/UISeenModel.h"
#include "ui/UIManager.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {

VORN_REFLECT(DailyEventPanelMapping) {
    FIELDS(EventId, AnalyticsName, Panel);
}

} // namespace VORN::Tarnox
