#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/Event.h"
#include "core/Ref.h"

namespace VORN::Tarnox {

/// One step of a `UIFeedbackQueue`. Make it with `New`.
class UIEnqueueFeedback : public Trackable, public std::enable_shared_from_this<UIEnqueueFeedback> {
public:
    virtual ~UIEnqueueFeedback() = default;

    virtual void Execute() = 0;
    /// Undoes what `Execute` hooked, without finishing.
    virtual void Dismiss() = 0;
    virtual void Terminate();
    /// The queue lets go of the step in this call; it lives on to the end of the frame.
    void NotifyDone() { OnDone.Raise(this); }

    Event<Ref<UIEnqueueFeedback>> OnDone;
};

} // namespace VORN::Tarnox
