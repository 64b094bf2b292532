#pragma once

#include "core/DateTime.h"

namespace VORN {

/// Tells, by the wall clock, when the next tick of a given rate is due.
class DelayedTickTimer {
public:
    explicit DelayedTickTimer(float targetFPS) : TargetFPS(targetFPS) {}

    /// True starts the wait for the next tick.
    bool Tick() {
        const DateTime now = DateTime::UtcNow();
        DeltaTime = static_cast<float>((now - _lastTick).TotalSeconds());
        const bool due = TargetFPS != 0 && DeltaTime >= 1 / TargetFPS;
        if (due) {
            _lastTick = now;
        }
        return due;
    }

    /// Ticks a second; 0 is never.
    float TargetFPS;
    /// Seconds from the last due tick to the last call.
    float DeltaTime = 0;

private:
    DateTime _lastTick = DateTime::UtcNow();
};

} // namespace VORN
