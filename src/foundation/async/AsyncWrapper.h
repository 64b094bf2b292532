#pragma once

#include "core/Threads.h"

#include <exception>
#include <functional>
#include <future>

namespace VORN {

/// Runs a function on a worker thread and brings its failure back, for a caller that can block. One call at a time.
/// On the main thread, prefer `RunOnWorker`. Destroying the wrapper waits for a call still running.
template <class... Args>
class AsyncWrapper {
public:
    explicit AsyncWrapper(std::function<void(Args...)> method) : _method(std::move(method)) {}
    AsyncWrapper(const AsyncWrapper&) = delete;
    AsyncWrapper& operator=(const AsyncWrapper&) = delete;
    ~AsyncWrapper() {
        if (_asyncResult.valid()) {
            _asyncResult.wait();
        }
    }

    /// `callback` runs on the worker once the function has ended in any way, after `Error` is set.
    void BeginInvoke(Args... arguments, std::function<void()> callback = {}) {
        Error = nullptr;
        auto done = std::make_shared<std::promise<void>>();
        _asyncResult = done->get_future();
        Workers::Post([this, done, call = std::bind_front(_method, std::move(arguments)...),
                       callback = std::move(callback)]() mutable {
            try {
                call();
            } catch (...) {
                Error = std::current_exception();
            }
            done->set_value(); // The wrapper is not touched after this, so the callback may end it.
            if (callback) {
                callback();
            }
        });
    }

    /// Waits for the function, and rethrows what it threw.
    void EndInvoke() {
        if (_asyncResult.valid()) {
            _asyncResult.get();
        }
        if (Error) {
            std::rethrow_exception(Error);
        }
    }

    /// What the last call threw, or null. Read it only once that call has ended: in its callback or after `EndInvoke`.
    std::exception_ptr Error;

private:
    std::function<void(Args...)> _method;
    std::future<void> _asyncResult;
};

} // namespace VORN
