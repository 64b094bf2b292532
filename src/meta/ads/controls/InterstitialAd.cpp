/*
 * Starts a placement's interstitial through the base class and logs it as served once it has
 * started.
 */
#include "meta/ads/controls/InterstitialAd.h"

#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "services/analytics/AnalyticsManager.h"

namespace VORN::Tarnox {

bool InterstitialAd::TryShowInterstitial(const std::string& placementName) {
    // On false the done action has already run, and nothing is logged because no ad started.
    if (!TryPlayInterstitial(placementName))
        return false;
    AppManagers::Analytics().LogEvent(_interstitialAdServedEvent.Configure(placementName, true));
    return true;
}

} // namespace VORN::Tarnox
