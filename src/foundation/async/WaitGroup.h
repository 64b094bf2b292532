#pragma once

#include <functional>
#include <memory>

#include "foundation/async/Deferred.h"

namespace VORN {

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

} // namespace VORN
