#pragma once

#include "core/Cancellation.h"
#include "core/Exception.h"
#include "core/Threads.h"

#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace VORN {

template <class T = void>
class Task;

namespace Detail {

struct TaskState {
    /// Logs a failure that nobody looked at.
    ~TaskState();

    void Complete(std::exception_ptr error = nullptr);
    /// The producer is gone: the task will never end, and the coroutines that wait for it are destroyed.
    void Abandon();
    void Await(std::coroutine_handle<> waiter);
    void ThrowUnlessSucceeded();

    bool Completed = false;
    bool Abandoned = false;
    bool Observed = false;
    std::exception_ptr Error;
    std::vector<std::function<void()>> Continuations;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> Value;
};
template <>
struct TaskResult<void> : TaskState {};

template <class T>
struct PromiseResult {
    void return_value(T value) { State->Value.emplace(std::move(value)); }
    std::shared_ptr<TaskResult<T>> State = std::make_shared<TaskResult<T>>();
};
template <>
struct PromiseResult<void> {
    void return_void() {}
    std::shared_ptr<TaskResult<void>> State = std::make_shared<TaskResult<void>>();
};

} // namespace Detail

/// A task of any result type: enough to look at it, wait for it or put it in a list. Empty by default.
class AnyTask {
public:
    /// False for a default-made task, which counts as completed.
    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return !_state || _state->Completed; }
    bool IsSucceeded() const { return IsCompleted() && !(_state && _state->Error); }
    bool IsCanceled() const { return _state && IsException<OperationCanceledException>(_state->Error); }
    bool IsFaulted() const { return _state && _state->Error && !IsCanceled(); }
    /// Null unless the task failed or was cancelled. Taking it counts as handling it.
    std::exception_ptr Error() const;
    /// Calls `continuation` when the task ends in any way; at once if it has.
    void ContinueWith(std::function<void()> continuation) const;

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const;

protected:
    std::shared_ptr<Detail::TaskState> _state;
};

/// The result of a coroutine that starts at once and resumes on the main thread. Copies share it, it may be awaited
/// any number of times, and it may be dropped: the coroutine runs on, and an error that nobody looks at is logged.
///
/// A member coroutine of an object owned by a shared pointer (`Object`, or any `enable_shared_from_this`) keeps that
/// object's memory; check `IsAlive()` after a wait if it may have been destroyed meanwhile. Take parameters by value,
/// and never write a capturing lambda as a coroutine. Main thread only.
template <class T>
class Task : public AnyTask {
public:
    class promise_type : public Detail::PromiseResult<T> {
    public:
        promise_type() = default;
        template <class Self, class... Args>
            requires requires(Self& self) { self.weak_from_this(); }
        explicit promise_type(Self& self, Args&...) : _owner(self.weak_from_this().lock()) {}

        /// Runs after the coroutine's locals are gone, so that whoever waits sees their effects.
        ~promise_type() {
            if (_ended)
                this->State->Complete(std::move(_error));
            else
                this->State->Abandon();
        }

        Task get_return_object() { return Task(this->State); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept {
            _ended = true;
            return {};
        }
        void unhandled_exception() { _error = std::current_exception(); }

    private:
        std::shared_ptr<const void> _owner;
        std::exception_ptr _error;
        bool _ended = false;
    };

    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) { _state = std::move(state); }

    /// Rethrows the task's error. Throws `InvalidOperationException` while it is still running.
    T Result() const {
        AnyTask::await_resume();
        if constexpr (!std::is_void_v<T>) {
            if (!_state)
                throw InvalidOperationException("An empty task has no result.");
            auto& value = *static_cast<Detail::TaskResult<T>&>(*_state).Value;
            if constexpr (std::is_copy_constructible_v<T>)
                return value;
            else
                return std::move(value);
        }
    }
    T await_resume() const { return Result(); }
};

/// A task that is ended by hand, once; copies share it. Those who wait resume inside the call that ends it.
/// Main thread only.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_producer->state); }
    bool IsCompleted() const { return _producer->state->Completed; }

    /// Each returns false, and does nothing, when the task has already ended.
    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        const auto state = _producer->state;
        if (state->Completed)
            return false;
        if constexpr (!std::is_void_v<T>)
            state->Value.emplace(std::forward<Value>(value)...);
        state->Complete();
        return true;
    }
    bool TrySetException(std::exception_ptr error) const {
        const auto state = _producer->state;
        if (state->Completed)
            return false;
        state->Complete(std::move(error));
        return true;
    }
    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    struct Producer {
        ~Producer() { state->Abandon(); }
        std::shared_ptr<Detail::TaskResult<T>> state = std::make_shared<Detail::TaskResult<T>>();
    };
    std::shared_ptr<Producer> _producer = std::make_shared<Producer>();
};

inline Task<> CompletedTask() {
    co_return;
}

template <class T>
Task<T> TaskFromResult(T value) {
    co_return value;
}

/// Ends in the next frame.
Task<> Yield();
/// Ends after `seconds` of real time, whatever the time scale.
Task<> Delay(double seconds, CancellationToken token = {});
/// Asks `condition` now and then once a frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Waits for all, then rethrows the first error in list order.
Task<> WhenAll(std::vector<AnyTask> tasks);
/// Like `WhenAll`, but fails as soon as one fails.
Task<> WhenAllOrFirstFault(std::vector<AnyTask> tasks);
/// The index of the first task to end, in any way.
Task<size_t> WhenAny(std::vector<AnyTask> tasks);

/// Runs `work` on a worker thread and delivers its result or error on the main thread, where `work` is also
/// destroyed. Give it copies: it must not touch game state.
template <class F, class T = std::invoke_result_t<F&>>
Task<T> RunOnWorker(F work) {
    struct Job {
        F work;
        TaskSource<T> source;
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
        std::exception_ptr error;
    };
    auto job = std::make_shared<Job>(std::move(work));
    Task<T> task = job->source.GetTask();
    Workers::Post([job = std::move(job)]() mutable {
        try {
            if constexpr (std::is_void_v<T>)
                job->work();
            else
                job->result.emplace(job->work());
        } catch (...) {
            job->error = std::current_exception();
        }
        MainThread::Post([job = std::move(job)] {
            if (job->error)
                job->source.TrySetException(job->error);
            else if constexpr (std::is_void_v<T>)
                job->source.TrySetResult();
            else
                job->source.TrySetResult(std::move(*job->result));
        });
    });
    return task;
}

/// Limits how many tasks are inside a section at once; first come, first served. Main thread only.
class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int count) : _count(count) {}

    /// Takes a place. Unless it was cancelled, the caller must `Release` it.
    Task<> Wait(CancellationToken token = {});
    void Release();
    int CurrentCount() const { return _count; }

private:
    int _count;
    std::deque<TaskSource<>> _waiters;
};

/// Runs a function when the scope is left in any way.
template <class F>
class [[nodiscard]] Finally {
public:
    explicit Finally(F function) : _function(std::move(function)) {}
    ~Finally() { _function(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    F _function;
};

} // namespace VORN
