#pragma once

#include "core/DateTime.h"
#include "core/Ref.h"
#include "meta/ads/SessionAdsWatcher.h"
#include "meta/ads/SessionViewWatcher.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Ads {
struct ImpressionData;
} // namespace VORN::Ads

namespace VORN::Tarnox {

class ViewConfig;

/// The play session, as `AppManagers::Session()`. It ends when the game quits, or has run for hours without the focus;
/// then the next begins at once.
class SessionManager : public Trackable {
public:
    void Initialize();
    /// Once, when start-up has finished.
    void StartSession();
    void Update();
    /// Forgets the session's ad tallies without sending them.
    void Clean();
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
