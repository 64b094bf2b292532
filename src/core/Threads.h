#pragma once

#include <functional>

namespace VORN {

/// The queue through which everything returns to the thread that owns the game state.
namespace MainThread {

bool IsCurrent();
/// Runs `job` in the next drain, never inside the caller. Safe on any thread.
void Post(std::function<void()> job);
/// Runs `job` in the first drain that is at least `seconds` of `Time::RealTime()` from now. Main thread only.
void PostAfter(double seconds, std::function<void()> job);
/// Runs what was posted before this call and the timers that are due. The frame loop calls it once a frame.
void Drain();
/// Whether the next drain has a job to run, or a timer that is due already. Main thread only.
bool HasWork();
/// Drops all jobs and timers, and with them the tasks that wait for them.
void Clear();

} // namespace MainThread

/// Threads for blocking and heavy work, made on demand. Most code wants `RunOnWorker` (core/Task.h).
namespace Workers {

/// Safe on any thread. The job must not touch game state.
void Post(std::function<void()> job);
/// Whether a job is queued or running. Whoever steps frames faster than real time slows down while this holds,
/// or time-outs would fire before the work had a chance.
bool Busy();
/// Blocks until every job, including those posted meanwhile, has ended.
void WaitUntilIdle();

} // namespace Workers

} // namespace VORN
