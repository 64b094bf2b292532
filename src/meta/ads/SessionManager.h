#pragma once

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Ads {
struct ImpressionData;
} // namespace VORN::Ads

namespace VORN::Tarnox {

class ViewConfig;

struct SessionAdDataGroup {
    std::string Placement;
    int Impressions = 0;
    int Requested = 0;
    int Visualized = 0;
};

/// The "ad_totals" event: each value is a JSON array of `SessionAdDataGroup`.
struct SessionAdsTotalCountDataEvent : AnalyticsDataEvent {
    static constexpr const char* RewardedAdKey = "rewarded_video";
    static constexpr const char* InterstitialKey = "interstitial";

    SessionAdsTotalCountDataEvent() : AnalyticsDataEvent("ad_totals") {}
};

/// A session's ad activity, by placement. An empty placement name is not counted.
struct SessionData {
    using Groups = OrderedMap<std::string, SessionAdDataGroup>;

    void AddInterstitialImpression(const std::string& placement);
    void AddRewardedAdImpression(const std::string& placement);
    void AddInterstitialRequested(const std::string& placement);
    void AddRewardedAdVisualized(const std::string& placement);
    void AddRewardedAdRequested(const std::string& placement);
    void AddRewardedAdLoadingTime(int64_t milliseconds) { RewardedAdLoadingTime.push_back(milliseconds); }

    bool HasData() const { return !RewardedVideoPlacements.empty() || !InterstitialPlacements.empty(); }
    /// Milliseconds, rounded toward zero; 0 with none.
    int64_t GetAverageLoadingTime() const;
    /// As "ad_totals" events, each small enough for the analytics service's limit on a value.
    std::vector<AnalyticsDataEvent> Split() const;

    Groups RewardedVideoPlacements;
    Groups InterstitialPlacements;
    std::vector<int64_t> RewardedAdLoadingTime; ///< Milliseconds; kept across sessions, reported nowhere.
};

class SessionAdsWatcher : public Trackable {
public:
    void StartSession();
    /// Counts an impression of a rewarded video or an interstitial; others are ignored.
    void OnAdImpression(const Ads::ImpressionData& impression);
    /// Sends the tallies and clears them.
    void SessionEnd();
    void Clean() {
        Data.RewardedVideoPlacements.clear();
        Data.InterstitialPlacements.clear();
    }
    void Destroy();

    SessionData Data;
};

/// Counts the completed navigations to each view.
class SessionViewWatcher : public Trackable {
public:
    void StartSession();
    void Destroy();
    /// 0 for a view never seen, or for an empty id.
    int GetViewSeen(std::string_view viewId) const { return ViewSeen.ValueOr(viewId); }
    int GetViewSeen(const ViewConfig& config) const;

    OrderedMap<std::string, int> ViewSeen; ///< By view id.
};

/// The play session, as `AppManagers::Session()`. It ends when the game quits, or has run for hours without the focus;
/// then the next begins at once.
class SessionManager : public Trackable {
public:
    void Initialize();
    /// Once, when start-up has finished.
    void StartSession();
    void Update();
    /// The session ends in the next frame without the focus.
    void Debug_ForceEndSession() { _timeUntilSessionRestart = 0; }

    SessionAdsWatcher AdsWatcher;
    SessionViewWatcher ViewWatcher;
    DateTime SessionStarted;
    DateTime NextRestartDateTime;

private:
    void BeginSession();
    void CalculateNextOutOfFocusReset();
    void OnAppFocus(bool onFocus);
    void OnAppQuit();

    bool _onFocus = true;
    bool _hasStarted = false;
    double _timeUntilSessionRestart = 0; ///< Seconds; runs down only without the focus.
};

} // namespace VORN::Tarnox
