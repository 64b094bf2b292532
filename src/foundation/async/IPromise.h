#pragma once

#include <functional>

namespace VORN {

enum class PromiseState { Pending, Rejected, Resolved };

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

} // namespace VORN
