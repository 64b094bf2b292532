/*
 * Counts ads and views per play session and sends the ad totals to analytics when a session ends.
 * The manager starts the two watchers, which subscribe to ad and navigation events and tally them
 * by placement or view. A session ends when the app quits or has been out of focus for long
 * enough; in the second case a new one begins with the same subscriptions. Quitting sends the last
 * totals first and then unsubscribes.
 */
#include "services/ads/SessionManager.h"

#include "app/AppCore.h"
#include "app/AppManagers.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "profile/ProfileManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPlacementsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "json/JsonApi.h"
#include "json/JsonAttributes.h"

namespace VORN::Tarnox {
namespace {

namespace AdUnitTypes = Ads::AdSystemConstants::AdUnitTypes;

// The counter to raise is chosen by member pointer, so one function serves requests, showings and
// impressions. The first event for a placement creates its group; an empty placement is ignored,
// as it could not be told apart in the totals.
void Count(SessionData::Groups& groups, const std::string& placement, int SessionAdDataGroup::* counter) {
    if (placement.empty())
        return;
    SessionAdDataGroup& group = groups[placement];
    group.Placement = placement;
    ++(group.*counter);
}

/// JSON arrays of two groups while more than two remain, then of one.
std::vector<std::string> Batches(const SessionData::Groups& groups) {
    // Five groups become batches of 2, 2 and 1; four become 2, 1 and 1; two become 1 and 1. left
    // counts the groups not yet written out, and it drops only when a batch is closed.
    std::vector<std::string> batches;
    std::vector<SessionAdDataGroup> batch;
    size_t left = groups.size();
    for (const auto& [placement, group] : groups) {
        batch.push_back(group);
        if (batch.size() < 2 && left > 2)
            continue;
        left -= batch.size();
        // The exchange hands over the full batch and leaves an empty one for the next group.
        batches.push_back(JsonApi::Serialize(std::exchange(batch, {})));
    }
    return batches;
}

} // namespace

// The nth rewarded batch and the nth interstitial batch share the nth event, under different keys.
// Four rewarded placements give 3 batches and one interstitial gives 1, so 3 events go out and
// only the first carries both keys. With no groups there are no events.
std::vector<AnalyticsDataEvent> SessionData::Split() const {
    std::vector<AnalyticsDataEvent> events;
    const auto add = [&](const char* key, const std::vector<std::string>& batches) {
        for (size_t i = 0; i < batches.size(); ++i)
            (i < events.size() ? events[i] : events.emplace_back("ad_totals")).AddParameter(key, batches[i]);
    };
    add(AdUnitTypes::RewardedVideo, Batches(RewardedVideoPlacements));
    add(AdUnitTypes::Interstitial, Batches(InterstitialPlacements));
    return events;
}

void SessionAdsWatcher::StartSession() {
    using Group = SessionAdDataGroup;
    // The handlers keep references to the groups inside Data, not copies, so they must be removed
    // through Destroy before this watcher goes away.
    const auto tally = [this](Event<std::string>& event, SessionData::Groups& groups, int Group::* counter) {
        event.Add(this, [&groups, counter](const std::string& placement) { Count(groups, placement, counter); });
    };
    AdPlacementsManager& placements = AppManagers::AdPlacements();
    tally(placements.OnInterstitialRequested, Data.InterstitialPlacements, &Group::Requested);
    tally(placements.OnRewardedAdRequested, Data.RewardedVideoPlacements, &Group::Requested);
    tally(placements.OnAdVisualizationFinished, Data.RewardedVideoPlacements, &Group::Visualized);
    // Impressions come from the ad library and not from the placements manager, and one event
    // covers both ad types; units of another type are not counted.
    Ads::AdManager::Instance().OnAdImpressionSuccess.Add(this, [this](const Ads::ImpressionData& impression) {
        if (impression.AdUnit == AdUnitTypes::Interstitial)
            Count(Data.InterstitialPlacements, impression.Placement, &Group::Impressions);
        else if (impression.AdUnit == AdUnitTypes::RewardedVideo)
            Count(Data.RewardedVideoPlacements, impression.Placement, &Group::Impressions);
    });
}

// Sends before Clean, and keeps the subscriptions, so that counting goes on into the next session.
void SessionAdsWatcher::SessionEnd() {
    for (const AnalyticsDataEvent& event : Data.Split())
        AppManagers::Analytics().LogEvent(event);
    Clean();
}

// Mirrors StartSession: an event subscribed there needs its removal here.
void SessionAdsWatcher::Destroy() {
    AdPlacementsManager& placements = AppManagers::AdPlacements();
    placements.OnInterstitialRequested.RemoveAll(this);
    placements.OnRewardedAdRequested.RemoveAll(this);
    placements.OnAdVisualizationFinished.RemoveAll(this);
    Ads::AdManager::Instance().OnAdImpressionSuccess.RemoveAll(this);
}

// Contexts without a view id are skipped, so they add no entry under an empty key.
void SessionViewWatcher::StartSession() {
    UIManager::Navigation().OnNavigationDone.Add(this, [this](const Shared<NavigationContext>& context) {
        if (context && !context->ViewConfigId.empty())
            ++_viewSeen[context->ViewConfigId];
    });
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

// Subscribes the watchers once for the whole run. A restart calls BeginSession alone, as coming
// through here again would add every handler a second time.
void SessionManager::StartSession() {
    _hasStarted = true;
    BeginSession();
    AdsWatcher.StartSession();
    ViewWatcher.StartSession();
}

// The part common to the first start and to restarts. It needs a current profile, whose
// per-session show counts it resets.
void SessionManager::BeginSession() {
    SessionStarted = AppCore::Time().ClientTime();
    CalculateNextOutOfFocusReset();
    AppManagers::Profiles().Current->AdPlacement->ResetSessionShowCount();
}

// Only frames that run while the app is out of focus reduce the wait. When it reaches zero, the
// old totals are sent before the new session begins.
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
    // Without general data the wait is 24 hours, which makes 86400 seconds for the countdown.
    const TimeSpan wait = TimeSpan::FromHours(general ? general->HoursUntilSessionReset : 24);
    NextRestartDateTime = AppCore::Time().ClientTime() + wait;
    _timeUntilSessionRestart = wait.TotalSeconds();
}

void SessionManager::OnAppFocus(bool onFocus) {
    _onFocus = onFocus;
    // Each loss of focus starts the full wait again: with 24 hours, being away for 10, returning
    // and leaving once more leaves 24 to go, not 14.
    if (!onFocus)
        CalculateNextOutOfFocusReset();
}

void SessionManager::OnAppQuit() {
    // Clears the flag while testing it, so a second quit event does nothing and Update stops as
    // well.
    if (!std::exchange(_hasStarted, false))
        return;
    // The totals must go out while the watcher still holds them; unsubscribing follows.
    AdsWatcher.SessionEnd();
    AdsWatcher.Destroy();
    ViewWatcher.Destroy();
}

// Batches serialises the groups under these short names, so changing one changes the data that
// analytics receives. Note that Visualized is written as "c".
VORN_REFLECT(SessionAdDataGroup) {
    FIELD(Placement, SerializedAs("p"));
    FIELD(Impressions, SerializedAs("i"), IgnoreIfDefault());
    FIELD(Requested, SerializedAs("r"), IgnoreIfDefault());
    FIELD(Visualized, SerializedAs("c"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
