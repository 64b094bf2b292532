/*
 * Carries the end of a task to whoever waits for it. A waiting coroutine is stored as a
 * continuation in the shared `TaskState`; `Complete` runs the continuations, so the waiter resumes
 * inside that call and then picks up the error, if any. `Abandon` drops them instead, which
 * destroys the waiting coroutines. The helpers below build on this with a `TaskSource` held by a
 * posted callback or a continuation: when its last copy goes, an unfinished task is abandoned.
 * Nothing is locked.
 */
#include "core/Task.h"

#include "core/EngineLog.h"

namespace VORN {
namespace {

/// Owns a suspended coroutine: destroys it if it is never resumed.
struct Suspended {
    ~Suspended() {
        if (handle)
            handle.destroy();
    }
    std::coroutine_handle<> handle;
};

} // namespace

namespace Detail {

TaskState::~TaskState() {
    if (Error && !Observed && !IsException<OperationCanceledException>(Error))
        EngineLog::Unhandled(Error);
}

void TaskState::Complete(std::exception_ptr error) {
    Completed = true;
    // The flag and error are set before the continuations run, since these read them. The list is
    // moved out first, so a continuation that touches this state can't disturb the loop.
    Error = std::move(error);
    for (const auto& continuation : std::exchange(Continuations, {}))
        Guarded(continuation);
}

void TaskState::Abandon() {
    Abandoned = !Completed;
    std::exchange(Continuations, {});
}

void TaskState::Await(std::coroutine_handle<> waiter) {
    // Shared because `std::function` needs a copyable callable. The handle is cleared before
    // resuming: a finished coroutine frees its own frame, and `~Suspended` must not destroy it
    // again.
    auto suspended = std::make_shared<Suspended>(waiter);
    auto resume = [suspended] { std::exchange(suspended->handle, nullptr).resume(); };
    if (Abandoned)
        MainThread::Post([suspended] {}); // Destroyed later: the caller is still inside the coroutine.
    else
        Continuations.emplace_back(std::move(resume));
}

void TaskState::ThrowUnlessSucceeded() {
    if (!Completed)
        throw InvalidOperationException("The task has not ended.");
    Observed = true;
    if (Error)
        std::rethrow_exception(Error);
}

} // namespace Detail

std::exception_ptr AnyTask::Error() const {
    if (!_state || !_state->Completed)
        return nullptr;
    _state->Observed = true;
    return _state->Error;
}

void AnyTask::ContinueWith(std::function<void()> continuation) const {
    if (IsCompleted())
        continuation();
    else if (!_state->Abandoned)
        _state->Continuations.push_back(std::move(continuation));
}

void AnyTask::await_suspend(std::coroutine_handle<> waiter) const {
    _state->Await(waiter);
}

void AnyTask::await_resume() const {
    if (_state)
        _state->ThrowUnlessSucceeded();
}

Task<> Yield() {
    const TaskSource<> source;
    MainThread::Post([source] { source.TrySetResult(); });
    return source.GetTask();
}

Task<> Delay(double seconds, CancellationToken token) {
    // The timer alone owns the source and the registration, so dropping the timer drops both.
    const TaskSource<> source;
    auto registration = token.Register([source] { source.TrySetCanceled(); });
    MainThread::PostAfter(seconds, [source, registration] { source.TrySetResult(); });
    return source.GetTask();
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    for (;;) {
        // Checked before the condition in each round, so cancellation wins even when the condition
        // already holds.
        token.ThrowIfCancellationRequested();
        if (condition())
            co_return;
        co_await Yield();
    }
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
    std::exception_ptr first;
    for (const AnyTask& task : tasks) {
        // Catching here lets the loop reach the remaining tasks; awaiting each one also marks its
        // error as observed.
        try {
            co_await task;
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

Task<> WhenAllOrFirstFault(std::vector<AnyTask> tasks) {
    const TaskSource<> source;
    const auto remaining = std::make_shared<size_t>(tasks.size());
    for (const AnyTask& task : tasks) {
        // A failed task leaves `remaining` above zero, so success can't follow a failure.
        // Capturing `task` in its own continuation makes a cycle, which `Complete` and `Abandon`
        // break by emptying the list.
        task.ContinueWith([source, remaining, task] {
            if (const auto error = task.Error())
                source.TrySetException(error);
            else if (--*remaining == 0)
                source.TrySetResult();
        });
    }
    if (tasks.empty())
        source.TrySetResult();
    return source.GetTask();
}

Task<size_t> WhenAny(std::vector<AnyTask> tasks) {
    const TaskSource<size_t> source;
    // Tasks that have already ended call back at once, so the lowest index among them wins.
    for (size_t index = 0; index < tasks.size(); ++index)
        tasks[index].ContinueWith([source, index] { source.TrySetResult(index); });
    return source.GetTask();
}

Task<> AsyncSemaphore::Wait(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (_count > 0) {
        --_count;
        co_return;
    }
    const Task<> turn = _waiters.emplace_back().GetTask();
    const auto registration = token.Register([source = _waiters.back()] { source.TrySetCanceled(); });
    co_await turn;
}

void AsyncSemaphore::Release() {
    while (!_waiters.empty()) {
        // Removed before it is ended, because the waiter resumes inside `TrySetResult` and may
        // call `Release` itself. The place passes on without raising `_count`, so a newcomer can't
        // overtake; cancelled waiters return false and are skipped.
        const TaskSource<> next = std::move(_waiters.front());
        _waiters.pop_front();
        if (next.TrySetResult())
            return;
    }
    ++_count;
}

} // namespace VORN
