#pragma once

#include "engine/scene/Component.h"

namespace VORN {

/// Keeps the lists that the frame loop walks: components to start, to update, and their routines. A component is in
/// a list only while it has something to do there.
class ComponentScheduler {
public:
    enum Tick { Update, LateUpdate };

    static void Add(Component& component);
    static void Remove(Component& component);
    static void Remove(Component& component, Tick tick);

    static RoutineId StartRoutine(Component& host, Routine routine);
    /// With id 0, all of the host's.
    static void StopRoutines(Component& host, RoutineId id = 0);

    static void RunStarts();
    static void Run(Tick tick);
    static void RunRoutines(bool atEndOfFrame);
    /// Whether the next frame has a component to start or a routine that waits for a frame to pass.
    static bool IsNextFrameAwaited();

private:
    static void AddTicks(Component& component);
};

} // namespace VORN
