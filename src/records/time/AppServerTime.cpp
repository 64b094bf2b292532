/*
 * Pairs each server sample with the client time at which it was set, and extrapolates from that
 * pair on reading. Initialize seeds both with one client reading, so the estimate starts with no
 * offset.
 */
#include "records/time/AppServerTime.h"

namespace VORN::Tarnox {

void AppServerTime::Initialize(const AppClientTime& clientTime) {
    _clientTime = &clientTime;
    const std::scoped_lock lock(_updateLock);
    _lastServerTime = _lastSyncTime = clientTime.Now();
}

void AppServerTime::SetServerTime(DateTime serverTime) {
    // Read before locking, which keeps the clock's own lock out of the held section.
    const DateTime syncTime = ClientNow();
    const std::scoped_lock lock(_updateLock);
    _lastServerTime = serverTime;
    _lastSyncTime = syncTime;
}

DateTime AppServerTime::ServerTime() const {
    return _cache.Get([this] {
        const DateTime now = ClientNow();
        const std::scoped_lock lock(_updateLock);
        // A sample of 12:00:00 taken at client time 11:58:00 reads as 12:00:30 once the client
        // says 11:58:30.
        return _lastServerTime + (now - _lastSyncTime);
    });
}

} // namespace VORN::Tarnox
