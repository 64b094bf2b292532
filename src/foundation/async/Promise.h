#pragma once

#include "core/Routine.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

// Results that are handed over by callbacks and routines, with an error that is a value. Hold them by shared pointer.
// Main thread only.

namespace VORN {

enum class PromiseState { Pending, Rejected, Resolved };

/// Whatever can run a routine.
class IRoutineHandler {
public:
    virtual ~IRoutineHandler() = default;
    virtual void StartRoutine(Routine routine) = 0;
};

class IPromise {
public:
    virtual ~IPromise() = default;

    virtual PromiseState State() const = 0;
    bool Pending() const { return State() == PromiseState::Pending; }
    bool Rejected() const { return State() == PromiseState::Rejected; }
    bool Resolved() const { return State() == PromiseState::Resolved; }

    /// Handlers run in the order given when the promise is settled; at once if it already is.
    void Then(std::function<void(const IPromise&)> handler) { AddHandler(std::move(handler)); }

private:
    virtual void AddHandler(std::function<void(const IPromise&)> handler) = 0;
};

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
        slot = std::move(outcome);
        _state = state;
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

/// A deferred that its own routine settles. The routine keeps it alive.
template <class T, class E>
class RunnableDeferred : public Deferred<T, E>, public std::enable_shared_from_this<RunnableDeferred<T, E>> {
public:
    void Handle(IRoutineHandler& handler) { handler.StartRoutine(Run(this->shared_from_this())); }
    std::shared_ptr<Promise<T, E>> HandleAndReturn(IRoutineHandler& handler) {
        Handle(handler);
        return this->shared_from_this();
    }

protected:
    virtual Routine Sequence() = 0;

private:
    static Routine Run(std::shared_ptr<RunnableDeferred> self) { co_await self->Sequence(); }
};

/// Rejected with the first error among its promises. Otherwise resolved once all are, but not before its first `Then`,
/// which is the sign that all have been added.
template <class E>
class WaitGroup final : public Promise<std::monostate, E> {
public:
    using Empty = std::monostate;

    template <class T>
    void Add(Promise<T, E>& promise) {
        ++_group->Pending;
        promise.Then([group = _group](const Promise<T, E>& settled) {
            --group->Pending;
            if (settled.Rejected()) {
                group->Outcome.Reject(settled.Error());
            }
            group->ResolveIfDone();
        });
    }

    PromiseState State() const override { return _group->Outcome.State(); }
    const Empty& Value() const override { return _group->Outcome.Value(); }
    const E& Error() const override { return _group->Outcome.Error(); }

private:
    struct Group {
        void ResolveIfDone() {
            if (Staged && Pending < 1) {
                Outcome.Resolve();
            }
        }

        Deferred<Empty, E> Outcome;
        bool Staged = false;
        int Pending = 0;
    };

    void AddHandler(std::function<void(const IPromise&)> handler) override {
        _group->Staged = true;
        _group->ResolveIfDone();
        _group->Outcome.IPromise::Then(std::move(handler));
    }

    /// Shared with the promises' handlers, so that the group may be dropped while they are pending.
    std::shared_ptr<Group> _group = std::make_shared<Group>();
};

/// For a routine to `co_await`: ends in the first frame in which all are settled.
inline Routine WaitForPromise(std::vector<std::shared_ptr<IPromise>> promises) {
    while (std::ranges::any_of(promises, &IPromise::Pending)) {
        co_await NextFrame{};
    }
}

} // namespace VORN
