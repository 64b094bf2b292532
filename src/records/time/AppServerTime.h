#pragma once

#include "records/time/AppClientTime.h"
#include "records/time/CurrentDateTimeClock.h"

#include <mutex>

namespace VORN::Tarnox {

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
    mutable std::mutex _updateLock; ///< Keeps the sample and its client time together for readers on any thread.
    DateTime _lastServerTime;
    DateTime _lastSyncTime;
    OneSecondCache _cache;
};

} // namespace VORN::Tarnox
