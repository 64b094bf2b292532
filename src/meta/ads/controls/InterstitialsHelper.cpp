/*
 * Takes a location through the readiness, preference and placement-rule checks, then shows the ad
 * and records the time in the current profile.
 */
#include "meta/ads/controls/InterstitialsHelper.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "meta/ads/controls/BaseInterstitialAd.h"
#include "meta/ads/controls/DailyVideoAdWatchingControl.h"
#include "meta/ads/controls/MainMenuAdWatchingControl.h"
#include "platform/Preferences.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

bool InterstitialsHelper::TryShowInterstitial(InterstitialLocation location) {
    // The enumerator's name is the placement name, so renaming one changes which placement is
    // asked for.
    const std::string placement{EnumName(location)};
    if (!BaseInterstitialAd::IsReady(placement) ||
        Platform::Preferences::GetInt(MainMenuAdWatchingControl::BackFromAdWatchKey) != 0 ||
        !AppManagers::AdPlacements().ShouldShowInterstitial(placement))
        return false;
    return TryShowPlacement(placement);
}

// Skips the checks of `TryShowInterstitial`; a direct caller has to make them itself.
bool InterstitialsHelper::TryShowPlacement(const std::string& placementName) {
    if (!_interstitialAd.TryShowInterstitial(placementName))
        return false;
    // Reached only after a successful show, so a failed attempt leaves the recorded time
    // untouched.
    AppManagers::Profiles().Current->AdPlacement->InterstitialShownAt(AppCore::Time().ClientTime());
    return true;
}

} // namespace VORN::Tarnox
