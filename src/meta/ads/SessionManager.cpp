#include "meta/ads/SessionManager.h"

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
#include "json/JsonApi.h"
#include "json/JsonAttributes.h"

#include <numeric>

namespace VORN::Tarnox {
namespace {

namespace AdUnitTypes = Ads::AdSystemConstants::AdUnitTypes;

void Count(SessionData::Groups& groups, const std::string& placement, int SessionAdDataGroup::* counter) {
    if (placement.empty())
        return;
    SessionAdDataGroup& group = groups[placement];
    group.Placement = placement;
    ++(group.*counter);
}

/// JSON arrays of two groups while more than two remain, then of one.
std::vector<std::string> Batches(const SessionData::Groups& groups) {
    std::vector<std::string> batches;
    std::vector<SessionAdDataGroup> batch;
    size_t left = groups.size();
    for (const auto& [placement, group] : groups) {
        batch.push_back(group);
        if (batch.size() < 2 && left > 2)
            continue;
        left -= batch.size();
        batches.push_back(JsonApi::Serialize(std::exchange(batch, {})));
    }
    return batches;
}

} // namespace

void SessionData::AddInterstitialImpression(const std::string& placement) {
    Count(InterstitialPlacements, placement, &SessionAdDataGroup::Impressions);
}

void SessionData::AddRewardedAdImpression(const std::string& placement) {
    Count(RewardedVideoPlacements, placement, &SessionAdDataGroup::Impressions);
}

void SessionData::AddInterstitialRequested(const std::string& placement) {
    Count(InterstitialPlacements, placement, &SessionAdDataGroup::Requested);
}

void SessionData::AddRewardedAdVisualized(const std::string& placement) {
    Count(RewardedVideoPlacements, placement, &SessionAdDataGroup::Visualized);
}

void SessionData::AddRewardedAdRequested(const std::string& placement) {
    Count(RewardedVideoPlacements, placement, &SessionAdDataGroup::Requested);
}

int64_t SessionData::GetAverageLoadingTime() const {
    if (RewardedAdLoadingTime.empty())
        return 0;
    return std::accumulate(RewardedAdLoadingTime.begin(), RewardedAdLoadingTime.end(), int64_t{0}) /
           static_cast<int64_t>(RewardedAdLoadingTime.size());
}

std::vector<AnalyticsDataEvent> SessionData::Split() const {
    std::vector<AnalyticsDataEvent> events;
    const auto add = [&](const char* key, const std::vector<std::string>& batches) {
        for (size_t i = 0; i < batches.size(); ++i)
            (i < events.size() ? events[i] : events.emplace_back(SessionAdsTotalCountDataEvent()))
                .AddParameter(key, batches[i]);
    };
    add(SessionAdsTotalCountDataEvent::RewardedAdKey, Batches(RewardedVideoPlacements));
    add(SessionAdsTotalCountDataEvent::InterstitialKey, Batches(InterstitialPlacements));
    return events;
}

void SessionAdsWatcher::StartSession() {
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

void SessionAdsWatcher::SessionEnd() {
    for (const AnalyticsDataEvent& event : Data.Split())
        AppManagers::Analytics().LogEvent(event);
    Clean();
}

void SessionAdsWatcher::Destroy() {
    AdPlacementsManager& placements = AppManagers::AdPlacements();
    placements.OnInterstitialRequested.RemoveAll(this);
    placements.OnRewardedAdRequested.RemoveAll(this);
    placements.OnAdVisualizationFinished.RemoveAll(this);
    Ads::AdManager& ads = Ads::AdManager::Instance();
    ads.OnAdImpressionSuccess.RemoveAll(this);
    ads.OnRewardedAdLoaded.RemoveAll(this);
}

void SessionViewWatcher::StartSession() {
    UIManager::Navigation().OnNavigationDone.Add(this, [this](const Shared<NavigationContext>& context) {
        if (context && !context->ViewConfigId.empty())
            ++ViewSeen[context->ViewConfigId];
    });
}

int SessionViewWatcher::GetViewSeen(const ViewConfig& config) const {
    return GetViewSeen(config.Name());
}

void SessionViewWatcher::Destroy() {
    UIManager::Navigation().OnNavigationDone.RemoveAll(this);
}

void SessionManager::Initialize() {
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle) {
        lifeCycle->OnApplicationQuitEvent.Add(this, &SessionManager::OnAppQuit);
        lifeCycle->OnApplicationFocusEvent.Add(this, &SessionManager::OnAppFocus);
    }
}

void SessionManager::StartSession() {
    _hasStarted = true;
    BeginSession();
    AdsWatcher.StartSession();
    ViewWatcher.StartSession();
}

void SessionManager::BeginSession() {
    SessionStarted = AppCore::Time().ClientTime();
    CalculateNextOutOfFocusReset();
    AppManagers::Profiles().Current->AdPlacement->ResetSessionShowCount();
}

void SessionManager::Update() {
    if (!_hasStarted || _onFocus)
        return;
    _timeUntilSessionRestart -= Time::DeltaTime();
    if (_timeUntilSessionRestart > 0)
        return;
    AdsWatcher.SessionEnd();
    BeginSession();
}

void SessionManager::CalculateNextOutOfFocusReset() {
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    const TimeSpan wait = TimeSpan::FromHours(general ? general->HoursUntilSessionReset : 24);
    NextRestartDateTime = AppCore::Time().ClientTime() + wait;
    _timeUntilSessionRestart = wait.TotalSeconds();
}

void SessionManager::OnAppFocus(bool onFocus) {
    _onFocus = onFocus;
    if (!onFocus)
        CalculateNextOutOfFocusReset();
}

void SessionManager::OnAppQuit() {
    if (!std::exchange(_hasStarted, false))
        return;
    AdsWatcher.SessionEnd();
    AdsWatcher.Destroy();
    ViewWatcher.Destroy();
}

VORN_REFLECT(SessionAdDataGroup) {
    FIELD(Placement, SerializedAs("p"));
    FIELD(Impressions, SerializedAs("i"), IgnoreIfDefault());
    FIELD(Requested, SerializedAs("r"), IgnoreIfDefault());
    FIELD(Visualized, SerializedAs("c"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
