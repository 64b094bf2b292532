/*
 * Keeps a count of finished navigations per view id, for as long as it is subscribed to the
 * navigation manager. StartSession adds the handler and Destroy removes it; the counts themselves
 * stay readable afterwards.
 */
#include "meta/ads/SessionViewWatcher.h"

#include <numeric>

#include "content/device/AppLifeCycle.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "meta/ads/AdPlacementsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigId.h"
#include "json/JsonApi.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void SessionViewWatcher::StartSession() {
    // A navigation without a context or view id is skipped, so no entry is made under an empty id.
    UIManager::Navigation().OnNavigationDone.Add(this, [this](const Shared<NavigationContext>& context) {
        if (context && !context->ViewConfigId.empty())
            ++ViewSeen[context->ViewConfigId];
    });
}

// Finds a count only if the config's name equals the id that navigation reports.
int SessionViewWatcher::GetViewSeen(const ViewConfig& config) const {
    return GetViewSeen(config.Name());
}

void SessionViewWatcher::Destroy() {
    UIManager::Navigation().OnNavigationDone.RemoveAll(this);
}

} // namespace VORN::Tarnox
