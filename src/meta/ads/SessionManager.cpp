/*
 * Runs the play session from start-up to quit. Initialize hooks the focus and quit events;
 * StartSession opens the first session and subscribes both watchers. Update, called per frame,
 * counts down while the focus is away and on expiry sends the ad tallies and begins the next
 * session. The watchers stay subscribed across such restarts, until OnAppQuit.
 */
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
#include "json/SerializedAs.h"

#include <numeric>

namespace VORN::Tarnox {

void SessionManager::Initialize() {
    // Without a life cycle no focus loss is ever reported, so `_onFocus` stays true and Update
    // never restarts the session.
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

// Shared by the first start and by restarts, so it must not subscribe the watchers. It needs a
// current profile.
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
    // The tallies go out before the new session begins, so they count toward the old one.
    // BeginSession also refills the countdown, without which the next frame would restart again.
    AdsWatcher.SessionEnd();
    Clean();
    BeginSession();
}

// Falls back to 24 hours without general data. A setting of 2 gives a countdown of 7200 seconds.
void SessionManager::CalculateNextOutOfFocusReset() {
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    const TimeSpan wait = TimeSpan::FromHours(general ? general->HoursUntilSessionReset : 24);
    NextRestartDateTime = AppCore::Time().ClientTime() + wait;
    _timeUntilSessionRestart = wait.TotalSeconds();
}

void SessionManager::OnAppFocus(bool onFocus) {
    _onFocus = onFocus;
    // Losing the focus starts the full wait over; time spent away earlier does not add up.
    if (!onFocus)
        CalculateNextOutOfFocusReset();
}

void SessionManager::OnAppQuit() {
    // The exchange makes a repeated quit, or one before StartSession, send nothing, and also stops
    // Update.
    if (std::exchange(_hasStarted, false))
        AdsWatcher.SessionEnd();
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle) {
        lifeCycle->OnApplicationQuitEvent.RemoveAll(this);
        lifeCycle->OnApplicationFocusEvent.RemoveAll(this);
    }
    AdsWatcher.Destroy();
    ViewWatcher.Destroy();
}

void SessionManager::Clean() {
    AdsWatcher.Clean();
}

} // namespace VORN::Tarnox
