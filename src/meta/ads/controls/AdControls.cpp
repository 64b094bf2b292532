/*
 * Decides when a screen may show an interstitial, plays it and reports when it is over. A control
 * checks the navigation state and picks the location, the helper checks readiness and the caps,
 * and the ad classes start playback and log it. The result travels back as a bool meaning that an
 * ad has started. InterstitialUIFeedback uses that to choose between waiting for the ad to close
 * and finishing at once.
 */
#include "meta/ads/controls/AdControls.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "meta/ads/controls/DailyVideoAdWatchingControl.h"
#include "platform/Preferences.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/AppEvents.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

bool BaseInterstitialAd::IsReady(const std::string& placementName) {
    return Ads::AdManager::Instance().HasInterstitialReady(placementName);
}

void BaseInterstitialAd::NotifyDone() {
    if (_onDone)
        _onDone();
}

// On success the done action waits for the listener callbacks. On failure it has already run by
// the time false is returned, so a caller that set one should not continue a second time by
// itself.
bool BaseInterstitialAd::TryPlayInterstitial(const std::string& placementName) {
    if (Ads::AdManager::Instance().PlayLoadedInterstitial(placementName, this))
        return true;
    NotifyDone();
    return false;
}

bool InterstitialAd::TryShowInterstitial(const std::string& placementName) {
    if (!TryPlayInterstitial(placementName))
        return false;
    AppManagers::Analytics().LogEvent(_interstitialAdServedEvent.Configure(placementName, true));
    return true;
}

// A refusal by these checks returns before any playback is tried, so the done action does not run;
// it runs only if playback itself fails to start.
bool InterstitialsHelper::TryShowInterstitial(InterstitialLocation location) {
    const std::string placement{EnumName(location)};
    if (!BaseInterstitialAd::IsReady(placement) ||
        Platform::Preferences::GetInt(MainMenuAdWatchingControl::BackFromAdWatchKey) != 0 ||
        !AppManagers::AdPlacements().ShouldShowInterstitial(placement))
        return false;
    return TryShowPlacement(placement);
}

bool InterstitialsHelper::TryShowPlacement(const std::string& placementName) {
    if (!_interstitialAd.TryShowInterstitial(placementName))
        return false;
    // The time recorded is that of the start of the ad, not of its closing.
    AppManagers::Profiles().Current->AdPlacement->InterstitialShownAt(AppCore::Time().ClientTime());
    return true;
}

void InterstitialsControl::OnCreate() {
    AppManagers::AdPlacements().PrepareInterstitials(_allLocations, nullptr);
}

bool InterstitialsControl::AttemptShowInterstitial() {
    if (_ignoreInterstitials)
        return false;
    const NavigationManager& navigation = UIManager::Navigation();
    // An empty `_viewIdsToCheck` matches no view, so such a control never shows an ad.
    if (std::ranges::find(_viewIdsToCheck, navigation.CurrentViewId()) == _viewIdsToCheck.end() ||
        navigation.HasNavigationQueued())
        return false;
    return _interstitialsHelper.TryShowInterstitial(GetInterstitialLocation());
}

// Works the flag out afresh on every going back, so an earlier ignored view has no lasting effect.
// One match among the last two visited views is enough to set it.
void InterstitialsControl::HandleNavigationManagerGoBack() {
    _ignoreInterstitials = false;
    if (_viewsIdsToIgnoreInterstitials.empty())
        return;
    for (const std::string& visited : UIManager::Navigation().GetLastVisitedViewIds(2))
        if (std::ranges::find(_viewsIdsToIgnoreInterstitials, visited) != _viewsIdsToIgnoreInterstitials.end())
            _ignoreInterstitials = true;
}

// Any view other than these two, including an empty name before AssignStateInfo is called, counts
// as a return to the main screen.
InterstitialLocation MainMenuInterstitialsControl::GetInterstitialLocation() const {
    if (EqualsIgnoreCase(_previousView, "ui_loading_view"))
        return InterstitialLocation::AppOpen;
    if (EqualsIgnoreCase(_previousView, "ui_end_run_view"))
        return InterstitialLocation::ReturnFromRun;
    return InterstitialLocation::ReturnToMain;
}

void InterstitialUIFeedback::Execute() {
    const auto general = GameDataManager::Instance().General();
    // AttemptShowInterstitial has to stay last in the condition: it really starts an ad, which
    // must happen only for this group and with a live control.
    if (general && general->EndRunGroup == GeneralData::EndRunGroupPreInterstitial && _control &&
        _control->AttemptShowInterstitial()) {
        // The step ends with the next ad of any kind to close, as the event is not tied to this
        // placement.
        Ads::AdManager::Instance().OnAnyAdClosed.Add(this, &InterstitialUIFeedback::Terminate);
        return;
    }
    Terminate();
}

// Drops the subscription, so that a later ad closing does not terminate this step again.
void InterstitialUIFeedback::Dismiss() {
    Ads::AdManager::Instance().OnAnyAdClosed.RemoveAll(this);
}

VORN_REFLECT(InterstitialsControl, Component) {
    FIELDS(_viewsIdsToIgnoreInterstitials, _viewIdsToCheck, _allLocations);
}
// The derived controls list no fields of their own: the previous view and the re-run flag are set
// at run time through their setters.
VORN_REFLECT(MainMenuInterstitialsControl, InterstitialsControl) {}
VORN_REFLECT(EndRunInterstitialsControl, InterstitialsControl) {}

} // namespace VORN::Tarnox
