#pragma once

#include "core/Task.h"

#include <coroutine>
#include <functional>

namespace VORN {

/// What a routine can `co_await`, besides another `Routine` and any `Task`.
struct NextFrame {};
struct EndOfFrame {};
/// Game time, which stands still at time scale 0.
struct WaitSeconds {
    float Seconds;
};
struct WaitRealSeconds {
    float Seconds;
};
/// Asked once a frame, from the next frame on.
struct WaitFor {
    std::function<bool()> Condition;
};

/// A coroutine that runs only when its owner steps it, and stops for good when it is dropped. Components host them
/// with `StartRoutine`; a step-wise job is one whose owner calls `Step`. Move-only. Take parameters by value.
///
///     Routine Lamp::Blink() {
///         for (;;) {
///             Toggle();
///             co_await WaitSeconds{0.5f};
///         }
///     }
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine();

    bool IsDone() const;
    /// Runs to the next wait, whatever the current one asks for, and says whether more is left. An error ends the
    /// routine and reaches the caller; later steps just return false.
    bool Step();
    /// Whether the current wait is over, in the update of a frame or at its end.
    bool IsReady(bool atEndOfFrame) const;
    /// Whether it waits for the next frame or for the end of a frame, rather than for a time or a condition.
    bool WaitsForFrame() const;

private:
    std::coroutine_handle<promise_type> _handle;
};

class Routine::promise_type {
public:
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(WaitSeconds wait);
    std::suspend_always await_transform(WaitRealSeconds wait);
    std::suspend_always await_transform(WaitFor wait);

    struct Nested {
        bool await_ready() const { return Done; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
        bool Done;
    };
    /// The inner routine takes its first step at once.
    Nested await_transform(Routine inner);

    template <class T>
    auto await_transform(Task<T> task) {
        struct Polled : Task<T> {
            void await_suspend(std::coroutine_handle<>) const {}
        };
        await_transform(WaitFor{[task] { return task.IsCompleted(); }});
        return Polled{std::move(task)};
    }

private:
    friend class Routine;
    enum class Wait { Frame, EndOfFrame, GameTime, RealTime, Condition };

    std::suspend_always Begin(Wait wait, double until = 0);

    Wait _wait = Wait::Frame;
    int64_t _frame = -1; ///< The frame in which the wait began.
    double _until = 0;
    std::function<bool()> _condition;
    Routine _inner;
    std::exception_ptr _error;
};

} // namespace VORN
