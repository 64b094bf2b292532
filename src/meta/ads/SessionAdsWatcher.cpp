/*
 * Feeds the ad tallies from events and sends them when a session ends. StartSession subscribes to
 * the placements manager for requests and finished videos, and to the ad manager for impressions
 * and load times, with all handlers writing to the same Data. SessionEnd leaves the subscriptions
 * in place, so one StartSession serves several sessions in a row until Destroy removes them.
 */
#include "meta/ads/SessionAdsWatcher.h"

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
#include "services/ads/library/AdSystemConstants.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfig.h"
#include "json/JsonApi.h"
#include "json/JsonAttributes.h"

namespace VORN::Tarnox {
namespace {

namespace AdUnitTypes = Ads::AdSystemConstants::AdUnitTypes;
} // namespace

void SessionAdsWatcher::StartSession() {
    // Takes the counter as a member pointer, so one lambda wires up events that differ only in
    // what they count. Registering under `this` is what lets Destroy find the handlers again.
    const auto tally = [this](Event<std::string>& event, void (SessionData::*add)(const std::string&)) {
        event.Add(this, [this, add](const std::string& placement) { (Data.*add)(placement); });
    };
    AdPlacementsManager& placements = AppManagers::AdPlacements();
    tally(placements.OnInterstitialRequested, &SessionData::AddInterstitialRequested);
    tally(placements.OnRewardedAdRequested, &SessionData::AddRewardedAdRequested);
    tally(placements.OnAdVisualizationFinished, &SessionData::AddRewardedAdVisualized);
    // The stand-in mediation reports on the main thread, so the tallies need no lock.
    Ads::AdManager& ads = Ads::AdManager::Instance();
    ads.OnAdImpressionSuccess.Add(this, &SessionAdsWatcher::OnAdImpression);
    ads.OnRewardedAdLoaded.Add(this, [this](int64_t milliseconds) { Data.AddRewardedAdLoadingTime(milliseconds); });
}

void SessionAdsWatcher::OnAdImpression(const Ads::ImpressionData& impression) {
    if (impression.AdUnit == AdUnitTypes::Interstitial)
        Data.AddInterstitialImpression(impression.Placement);
    else if (impression.AdUnit == AdUnitTypes::RewardedVideo)
        Data.AddRewardedAdImpression(impression.Placement);
}

// With nothing tallied, Split gives no events and nothing is logged. Clearing afterwards keeps the
// next session from reporting the same counts again.
void SessionAdsWatcher::SessionEnd() {
    for (const AnalyticsDataEvent& event : Data.Split())
        AppManagers::Analytics().LogEvent(event);
    Clean();
}

// Mirrors StartSession: an event subscribed there needs its RemoveAll here. Unsent tallies are not
// sent, so SessionEnd has to come first.
void SessionAdsWatcher::Destroy() {
    AdPlacementsManager& placements = AppManagers::AdPlacements();
    placements.OnInterstitialRequested.RemoveAll(this);
    placements.OnRewardedAdRequested.RemoveAll(this);
    placements.OnAdVisualizationFinished.RemoveAll(this);
    Ads::AdManager& ads = Ads::AdManager::Instance();
    ads.OnAdImpressionSuccess.RemoveAll(this);
    ads.OnRewardedAdLoaded.RemoveAll(this);
}

} // namespace VORN::Tarnox
