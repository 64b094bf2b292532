#pragma once

#include "core/Time.h"

#include <limits>
#include <optional>

namespace VORN::Tarnox {

/// Measures real time from its construction until it is first stopped.
class SampleWatch {
public:
    void Stop() { _stoppedAt = ElapsedMilliseconds(); }
    int64_t ElapsedMilliseconds() const {
        return _stoppedAt.value_or(static_cast<int64_t>(_watch.ElapsedMilliseconds()));
    }

private:
    Stopwatch _watch;
    std::optional<int64_t> _stoppedAt;
};

/// Counts frames from its construction until it is stopped, in windows of one second.
class FrameWatch {
public:
    void OnFrame(float seconds);
    void Stop();

    /// -1 when no time has passed.
    int AverageFrameRate() const;
    /// These mean nothing until a window has closed.
    int MinFrameRate() const { return _minFPS; }
    int MaxFrameRate() const { return _maxFPS; }

private:
    SampleWatch _stopwatch;
    bool _isRunning = true;
    int _totalFrames = 0;
    float _frameElapsedTime = 0; ///< Seconds of the current window.
    int _frameCount = 0;         ///< Frames of the current window.
    int _minFPS = std::numeric_limits<int>::max();
    int _maxFPS = std::numeric_limits<int>::min();
};

} // namespace VORN::Tarnox
