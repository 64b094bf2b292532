#pragma once

#include "core/Event.h"
#include "foundation/singletons/SceneSingleton.h"

#include <deque>

namespace VORN {

/// Spreads long main-thread work over frames. Jobs run one after another, a step at a time, until the frame's budget
/// is spent; a frame with work takes at least one step. A step ends at any `co_await`, and what it waits for is
/// ignored.
class WorkerQueue final : public SceneSingleton<WorkerQueue> {
public:
    struct Task {
        enum class TaskState { Queued, Executing, Done };

        Routine Enumerator;
        TaskState State = TaskState::Queued;
    };

    /// The job starts with the next `Process`. The result is for following it, and may be dropped.
    Shared<Task> Enqueue(Routine enumerator);
    bool HasQueuedWork() const { return !_tasks.empty(); }
    /// One frame's work. An error from a step ends it, and that job counts as done in the next frame.
    void Process();

    float MaxTimePerIteration_ms = 2;
    /// Raised each time the queue runs empty.
    Event<> OnWorkDone;

private:
    void Update() override { Process(); }

    /// The front one is being worked on.
    std::deque<Shared<Task>> _tasks;
};

} // namespace VORN
