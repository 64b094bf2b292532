#pragma once

#include "core/DateTime.h"
#include "foundation/logging/Log.h"

#include <chrono>

namespace VORN::Network {

/// The servers' time, carried on by a clock that the player cannot set.
class ServerTimeHelper {
public:
    /// In UTC; the minimum until a time was received.
    DateTime ServerTime() const;
    bool HasFetchedServerTime() const { return _onlineServerTime != DateTime::MinValue(); }
    void UpdateServerTime(std::optional<DateTime> date);
    /// Frames stand still while the application is paused, so that time is measured apart.
    void OnPauseChanged(bool paused);

private:
    DateTime _onlineServerTime;
    double _receivedAt = 0; ///< In `Time::RealTime()`.
    std::optional<std::chrono::steady_clock::time_point> _pausedAt;
};

} // namespace VORN::Network
