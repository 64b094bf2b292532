#include "content/network/ServerTimeHelper.h"

#include "core/Time.h"

namespace VORN::Network {

DateTime ServerTimeHelper::ServerTime() const {
    return HasFetchedServerTime() ? _onlineServerTime.AddSeconds(Time::RealTime() - _receivedAt) : _onlineServerTime;
}

void ServerTimeHelper::UpdateServerTime(std::optional<DateTime> date) {
    if (!date)
        return;
    _onlineServerTime = date->ToUniversalTime();
    _receivedAt = Time::RealTime();
}

void ServerTimeHelper::OnPauseChanged(bool paused) {
    const auto now = std::chrono::steady_clock::now();
    if (_pausedAt)
        _receivedAt -= std::chrono::duration<double>(now - *_pausedAt).count();
    _pausedAt = paused ? std::optional(now) : std::nullopt;
}

} // namespace VORN::Network
