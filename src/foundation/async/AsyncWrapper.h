#pragma once

#include "core/Threads.h"

#include <future>

namespace VORN {

/// Runs a function on a worker thread and brings its failure back, for a caller that can block. One call at a time.
/// On the main thread, prefer `RunOnWorker`.
template <class... Args>
class AsyncWrapper {
public:
    explicit AsyncWrapper(std::function<void(Args...)> method) : _method(std::move(method)) {}

    /// `callback` runs on the worker once the function has ended in any way.
    void BeginInvoke(Args... arguments, std::function<void()> callback = {}) {
        const auto call =
            std::make_shared<std::packaged_task<void()>>(std::bind_front(_method, std::move(arguments)...));
        _asyncResult = call->get_future();
        Workers::Post([call, callback = std::move(callback)] {
            (*call)();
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
    }

private:
    std::function<void(Args...)> _method;
    std::future<void> _asyncResult;
};

} // namespace VORN
