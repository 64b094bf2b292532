#pragma once

#include <memory>

#include "foundation/async/Deferred.h"
#include "foundation/async/IRoutineHandler.h"

namespace VORN {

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

} // namespace VORN
