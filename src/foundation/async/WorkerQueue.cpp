/*
 * Steps the front job until it ends or the time budget is spent, then leaves the rest for the next
 * call.
 */
#include "foundation/async/WorkerQueue.h"

namespace VORN {

Shared<WorkerQueue::Task> WorkerQueue::Enqueue(Routine enumerator) {
    return _tasks.emplace_back(New<Task>(std::move(enumerator)));
}

void WorkerQueue::Process() {
    const Stopwatch stopwatch;
    while (HasQueuedWork()) {
        Task& task = *_tasks.front();
        task.State = Task::TaskState::Executing;
        if (!task.Enumerator.Step()) {
            // Set before the pop, which may drop the last reference to the task.
            task.State = Task::TaskState::Done;
            _tasks.pop_front();
            if (!HasQueuedWork()) {
                // A listener may enqueue more work here; the loop then carries on with it if time
                // is left.
                OnWorkDone.Raise();
            }
        }
        if (stopwatch.ElapsedMilliseconds() >= MaxTimePerIteration_ms) {
            return;
        }
    }
}

VORN_REFLECT(WorkerQueue, SceneSingleton<WorkerQueue>) {
    FIELD(MaxTimePerIteration_ms);
}

} // namespace VORN
