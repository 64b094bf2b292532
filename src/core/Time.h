#pragma once

#include <chrono>
#include <cstdint>

namespace VORN {

/// The frame clock. Only `Advance` moves it, so whoever steps the frames decides how fast time passes.
/// All times are in seconds. Main thread only.
class Time {
public:
    /// A longer frame counts as this much game time, so that a hitch cannot throw the runner through the level.
    static constexpr float MaximumDeltaTime = 0.1f;

    /// Game time of this frame: its length times the time scale.
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    /// Game time since start-up, as of this frame.
    static double Now() { return _now; }
    /// Time since start-up whatever the time scale, as of this frame.
    static double RealTime() { return _realTime; }
    static int64_t FrameCount() { return _frameCount; }

    /// 0 freezes game time while frames go on. A change shows in the next frame's `DeltaTime`.
    static inline float TimeScale = 1;

    /// Starts a frame that is `seconds` after the last.
    static void Advance(float seconds);
    static void Reset();

private:
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline double _now = 0;
    static inline double _realTime = 0;
    static inline int64_t _frameCount = 0;
};

/// Measures the machine's own time, for work budgets and statistics. Runs from construction.
class Stopwatch {
public:
    void Restart() { _start = Clock::now(); }
    double ElapsedSeconds() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }
    double ElapsedMilliseconds() const { return ElapsedSeconds() * 1000; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

} // namespace VORN
