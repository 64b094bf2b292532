/*
 * Runs a coroutine in steps that the caller drives. Awaiting a wait stores its kind, start frame
 * and deadline in the promise; IsReady tests them, while Step resumes without looking, so a caller
 * that wants the wait honoured must ask IsReady first. An awaited Routine is held in the promise,
 * and calls pass down to it until it is done.
 */
#include "core/Routine.h"

#include "core/Time.h"

namespace VORN {

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

bool Routine::IsDone() const {
    return !_handle || _handle.done();
}

bool Routine::Step() {
    if (IsDone())
        return false;
    promise_type& promise = _handle.promise();
    try {
        // When the inner routine ends in this call, the outer body goes on in the same call.
        if (promise._inner.Step())
            return true;
        _handle.resume();
        // Rethrown inside the try, so a failing body and a failing inner routine both drop the
        // coroutine before the caller sees the exception.
        if (promise._error)
            std::rethrow_exception(promise._error);
    } catch (...) {
        *this = Routine();
        throw;
    }
    return !_handle.done();
}

bool Routine::IsReady(bool atEndOfFrame) const {
    if (IsDone())
        return false;
    using Wait = promise_type::Wait;
    const promise_type& promise = _handle.promise();
    if (!promise._inner.IsDone())
        return promise._inner.IsReady(atEndOfFrame);
    // Comes before the frame check, so this wait can end in the frame it began.
    if (promise._wait == Wait::EndOfFrame)
        return atEndOfFrame;
    // Even a wait of 0 seconds lasts until another frame.
    if (atEndOfFrame || promise._frame == Time::FrameCount())
        return false;

    switch (promise._wait) {
    case Wait::GameTime: return Time::Now() >= promise._until;
    case Wait::RealTime: return Time::RealTime() >= promise._until;
    case Wait::Condition: return promise._condition();
    default: return true;
    }
}

bool Routine::WaitsForFrame() const {
    if (IsDone())
        return false;
    using Wait = promise_type::Wait;
    const promise_type& promise = _handle.promise();
    if (!promise._inner.IsDone())
        return promise._inner.WaitsForFrame();
    return promise._wait == Wait::Frame || promise._wait == Wait::EndOfFrame;
}

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine._handle = std::coroutine_handle<promise_type>::from_promise(*this);
    return routine;
}

std::suspend_always Routine::promise_type::Begin(Wait wait, double until) {
    _wait = wait;
    _frame = Time::FrameCount();
    _until = until;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return Begin(Wait::Frame);
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    return Begin(Wait::EndOfFrame);
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    // Begun at 10.0 with 2 seconds, it is ready once Now() reaches 12.0.
    return Begin(Wait::GameTime, Time::Now() + wait.Seconds);
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds wait) {
    return Begin(Wait::RealTime, Time::RealTime() + wait.Seconds);
}

std::suspend_always Routine::promise_type::await_transform(WaitFor wait) {
    _condition = std::move(wait.Condition);
    return Begin(Wait::Condition);
}

Routine::promise_type::Nested Routine::promise_type::await_transform(Routine inner) {
    _inner = std::move(inner);
    // The first step runs at once, within the outer body.
    return {!_inner.Step()};
}

} // namespace VORN
