/*
 * Stores one outcome and passes it to the waiting handlers. Both ways of settling go through one
 * method, which is where the state leaves Pending; handlers added later run at once.
 */
#pragma once

#include <functional>
#include <vector>

#include "foundation/async/Promise.h"

namespace VORN {

/// A promise that its maker settles. Only the first `Resolve` or `Reject` counts.
template <class T = std::monostate, class E = std::monostate>
class Deferred : public Promise<T, E> {
public:
    void Resolve(T value = {}) { Settle(PromiseState::Resolved, _value, std::move(value)); }
    void Reject(E error = {}) { Settle(PromiseState::Rejected, _error, std::move(error)); }

    PromiseState State() const final { return _state; }
    const T& Value() const final { return _value; }
    const E& Error() const final { return _error; }

private:
    template <class Outcome>
    void Settle(PromiseState state, Outcome& slot, Outcome outcome) {
        if (!this->Pending()) {
            return;
        }
        // The outcome is stored before the state changes, and both before the handlers run, so a
        // handler sees a settled promise with its value or error in place.
        slot = std::move(outcome);
        _state = state;
        // The list is emptied first. A handler that adds another finds the state settled, so the
        // new one runs at once and the loop's list is unchanged.
        for (const auto& handler : std::exchange(_handlers, {})) {
            handler(*this);
        }
    }

    void AddHandler(std::function<void(const IPromise&)> handler) final {
        if (this->Pending()) {
            _handlers.push_back(std::move(handler));
        } else {
            handler(*this);
        }
    }

    PromiseState _state = PromiseState::Pending;
    T _value{};
    E _error{};
    std::vector<std::function<void(const IPromise&)>> _handlers;
};

} // namespace VORN
