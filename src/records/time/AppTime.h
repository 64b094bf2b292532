#pragma once

#include "core/Event.h"
#include "records/time/DateTimeClock.h"

namespace VORN::Tarnox {

/// The time as this device tells it.
class AppClientTime {
public:
    DateTime Now() const { return Clock->Now(); }
    DateTime Today() const { return Now().Date(); }

    Shared<IDateTimeClock> Clock = New<CurrentDateTimeClock>();
    Event<> OnTimeChanged; ///< For whoever replaces the clock to raise.
};

/// The server's last known time plus the client time since. Before the first sample it is the client time, and so
/// local; afterwards it is UTC. The device services give it a sample at every change of the network's availability.
class AppServerTime {
public:
    void Initialize(const AppClientTime& clientTime);
    void SetServerTime(DateTime serverTime);
    DateTime ServerTime() const;

private:
    DateTime ClientNow() const { return _clientTime ? _clientTime->Now() : DateTime::Now(); }

    const AppClientTime* _clientTime = nullptr;
    DateTime _lastServerTime;
    DateTime _lastSyncTime;
    OneSecondCache _cache;
};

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
