#pragma once

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct SessionAdDataGroup {
    std::string Placement;
    int Impressions = 0;
    int Requested = 0;
    int Visualized = 0;
};

/// A session's ad activity, by placement.
struct SessionData {
    using Groups = OrderedMap<std::string, SessionAdDataGroup>;

    /// As "ad_totals" events, each small enough for the analytics service's limit on a value.
    std::vector<AnalyticsDataEvent> Split() const;

    Groups RewardedVideoPlacements;
    Groups InterstitialPlacements;
};

class SessionAdsWatcher : public Trackable {
public:
    void StartSession();
    /// Sends the tallies and clears them.
    void SessionEnd();
    void Clean() { Data = {}; }
    void Destroy();

    SessionData Data;
};

/// Counts the completed navigations to each view.
class SessionViewWatcher : public Trackable {
public:
    void StartSession();
    void Destroy();
    int GetViewSeen(std::string_view viewId) const { return _viewSeen.ValueOr(viewId); }

private:
    OrderedMap<std::string, int> _viewSeen;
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
