/*
 * Estimates the server's time as the last one received plus the client time that has passed since.
 */
#include "app/services/AppTime.h"

#include "records/AppCore.h"

namespace VORN::Tarnox {

void AppServerTime::Initialize(const AppClientTime& clientTime) {
    _clientTime = &clientTime;
    // Until a server time arrives, equal values make ServerTime follow the client's clock.
    _lastServerTime = _lastSyncTime = clientTime.Now();
    AppCore::Network().OnChanged.Add(this, &AppServerTime::OnNetworkChanged);
    OnNetworkChanged();
}

void AppServerTime::SetServerTime(DateTime serverTime) {
    _lastServerTime = serverTime;
    _lastSyncTime = ClientNow();
}

DateTime AppServerTime::ServerTime() const {
    // Synced at server 12:00 and client 12:05, a client time of 12:15 gives 12:10.
    return _cache.Get([this] { return _lastServerTime + (ClientNow() - _lastSyncTime); });
}

void AppServerTime::OnNetworkChanged() {
    if (AppCore::Network().HasServerTime())
        SetServerTime(AppCore::Network().ServerTime());
}

} // namespace VORN::Tarnox
