/*
 * Hands a loaded interstitial to the ad manager with this object as listener, and brings each
 * outcome, whether closed, failed or not started, to the same NotifyDone.
 */
#include "meta/ads/controls/BaseInterstitialAd.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "meta/ads/controls/DailyVideoAdWatchingControl.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsModel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

bool BaseInterstitialAd::IsReady(const std::string& placementName) {
    return Ads::AdManager::Instance().HasInterstitialReady(placementName);
}

void BaseInterstitialAd::NotifyDone() {
    if (_onDone)
        _onDone();
}

bool BaseInterstitialAd::TryPlayInterstitial(const std::string& placementName) {
    if (Ads::AdManager::Instance().PlayLoadedInterstitial(placementName, this))
        return true;
    // With no ad started the listener will not be called, so the done action runs here, before the
    // caller sees false.
    NotifyDone();
    return false;
}

} // namespace VORN::Tarnox
