#include "records/time/AppServerTime.h"

namespace VORN::Tarnox {

void AppServerTime::Initialize(const AppClientTime& clientTime) {
    _clientTime = &clientTime;
    _lastServerTime = _lastSyncTime = clientTime.Now();
}

void AppServerTime::SetServerTime(DateTime serverTime) {
    _lastServerTime = serverTime;
    _lastSyncTime = ClientNow();
}

DateTime AppServerTime::ServerTime() const {
    return _cache.Get([this] { return _lastServerTime + (ClientNow() - _lastSyncTime); });
}

} // namespace VORN::Tarnox
