#pragma once

#include "records/time/AppClientTime.h"
#include "records/time/AppServerTime.h"
#include "records/time/IDateTimeClock.h"

namespace VORN::Tarnox {

/// The clocks that every time-dependent rule of the game reads, as `AppCore::Time()`. They move once a second.
class AppTime {
public:
    void Initialize() { _serverTime.Initialize(Client); }

    DateTime ClientTime() const { return Client.Now(); }
    DateTime ClientLocalTime() const { return Client.Now().ToLocalTime(); }
    DateTime ClientToday() const { return Client.Today(); }
    /// Unix milliseconds.
    int64_t ClientUnixTime() const { return Client.Now().ToUnixMilliseconds(); }
    /// The last local midnight, in Unix milliseconds.
    int64_t ClientUnixToday() const { return Client.Today().ToUnixMilliseconds(); }
    /// Main thread only.
    DateTime ServerTime() const { return _serverTime.ServerTime(); }
    /// A server time just learnt, for the estimate to run on from.
    void SetServerTime(DateTime serverTime) { _serverTime.SetServerTime(serverTime); }
    /// Milliseconds since the services were built.
    int64_t GetAppElapsedTime() const { return ClientUnixTime() - _appStartTime; }

    AppClientTime Client;

private:
    AppServerTime _serverTime;
    int64_t _appStartTime = ClientUnixTime();
};

} // namespace VORN::Tarnox
