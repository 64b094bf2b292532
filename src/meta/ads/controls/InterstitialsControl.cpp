/*
 * Decides whether a screen may show its interstitial now, then leaves the showing to the helper
 * with the location that the subclass picks. Going back updates a flag that
 * `AttemptShowInterstitial` checks first, so the navigation must be handled before the attempt.
 */
#include "meta/ads/controls/InterstitialsControl.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "meta/ads/controls/DailyVideoAdWatchingControl.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsModel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void InterstitialsControl::OnCreate() {
    AppManagers::AdPlacements().PrepareInterstitials(_allLocations, nullptr);
}

bool InterstitialsControl::AttemptShowInterstitial() {
    if (_ignoreInterstitials)
        return false;
    const NavigationManager& navigation = UIManager::Navigation();
    // An empty `_viewIdsToCheck` matches no view, so such a control shows nothing.
    if (std::ranges::find(_viewIdsToCheck, navigation.CurrentViewId()) == _viewIdsToCheck.end() ||
        navigation.HasNavigationQueued())
        return false;
    return _interstitialsHelper.TryShowInterstitial(GetInterstitialLocation());
}

void InterstitialsControl::HandleNavigationManagerGoBack() {
    // Cleared first, so an earlier block never outlives this going back; with an empty ignore list
    // it simply stays off. Otherwise one match among the last two views is enough.
    _ignoreInterstitials = false;
    if (_viewsIdsToIgnoreInterstitials.empty())
        return;
    for (const std::string& visited : UIManager::Navigation().GetLastVisitedViewIds(2))
        if (std::ranges::find(_viewsIdsToIgnoreInterstitials, visited) != _viewsIdsToIgnoreInterstitials.end())
            _ignoreInterstitials = true;
}

VORN_REFLECT(InterstitialsControl, Component) {
    FIELDS(_viewsIdsToIgnoreInterstitials, _viewIdsToCheck, _allLocations);
}

} // namespace VORN::Tarnox
