/*
 * Steps the shared frame clock: real time grows by the full frame length, game time by the clamped
 * and scaled one.
 */
#include "core/Time.h"

#include <algorithm>

namespace VORN {

void Time::Advance(float seconds) {
    _unscaledDeltaTime = seconds;
    _deltaTime = std::min(seconds, MaximumDeltaTime) * TimeScale;
    _realTime += seconds;
    _now += _deltaTime;
    ++_frameCount;
}

void Time::Reset() {
    TimeScale = 1;
    _deltaTime = _unscaledDeltaTime = 0;
    _now = _realTime = 0;
    _frameCount = 0;
}

} // namespace VORN
