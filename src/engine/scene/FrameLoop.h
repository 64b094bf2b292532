#pragma once

#include "core/Event.h"

#include <functional>

namespace VORN {

/// The moments of a frame at which engine modules act, in order. Tasks resume, then components start, update and run
/// their routines between `Input` and `Animation`; `LateUpdate` comes between `Physics` and `Layout`; end-of-frame
/// routines and destruction follow `Render`.
enum class FramePhase {
    Input,
    Animation,
    Physics,
    Layout,
    Audio,
    Render,
    EndOfFrame,
    Shutdown, ///< Not part of a frame: after `FrameLoop::Shutdown` has destroyed all objects and assets.
};

/// Runs frames. Whoever calls `Step` owns the pace: the window follows the display, the test driver a fixed step.
namespace FrameLoop {

/// One frame that is `seconds` after the last.
void Step(float seconds);
/// Adds a listener to a phase. An error that leaves it is logged and the frame goes on.
void Add(FramePhase phase, Delegate<> listener);
void Remove(FramePhase phase, const Delegate<>& listener);
/// Whether work waits for the next frame: a job or a task posted to the main thread, a component to start, or a
/// routine that waits a frame. Waits for a time or a condition do not count.
bool IsNextFrameAwaited();
/// Destroys all scenes, drops pending tasks and unloads all assets, then runs the `Shutdown` phase, destroys what
/// `DestroyAtShutdown` was given and puts new stand-ins in place of the phone services. Frames may be run again
/// afterwards. The game calls it as it quits, and a test as it ends, so that the next game or test in the process
/// starts from nothing of the last one.
void Shutdown();
/// For the process-wide objects that a game makes on first use: `destroy` runs on the main thread at the next
/// `Shutdown`, after the `Shutdown` phase, those given later first. The object is made again when it is next asked
/// for. Safe on any thread.
void DestroyAtShutdown(std::function<void()> destroy);

} // namespace FrameLoop

/// Lets a module join the frame from its own source file: `const FrameHook hook(FramePhase::Animation, &TickTweens);`
struct FrameHook {
    FrameHook(FramePhase phase, void (*function)()) { FrameLoop::Add(phase, function); }
};

} // namespace VORN
