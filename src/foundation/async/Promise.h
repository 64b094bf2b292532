#pragma once

#include "core/Routine.h"
#include "foundation/async/IPromise.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

// Results that are handed over by callbacks and routines, with an error that is a value. Hold them by shared pointer.
// Main thread only.

namespace VORN {

template <class T = std::monostate, class E = std::monostate>
class Promise : public IPromise {
public:
    /// Default-made unless the promise was resolved, or rejected, with one.
    virtual const T& Value() const = 0;
    virtual const E& Error() const = 0;

    void Then(std::function<void(const Promise&)> handler) {
        IPromise::Then(
            [handler = std::move(handler)](const IPromise& settled) { handler(static_cast<const Promise&>(settled)); });
    }
};

/// For a routine to `co_await`: ends in the first frame in which all are settled.
inline Routine WaitForPromise(std::vector<std::shared_ptr<IPromise>> promises) {
    while (std::ranges::any_of(promises, &IPromise::Pending)) {
        co_await NextFrame{};
    }
}

} // namespace VORN
