#pragma once

#include "core/Event.h"

#include <deque>
#include <memory>
#include <string>

namespace VORN::Tarnox {

struct StateInfoWithCallbacks;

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

/// Runs steps one at a time, in the order queued. It can be filled and run again.
class UIFeedbackQueue : public Trackable {
public:
    void Enqueue(Shared<UIEnqueueFeedback> step);
    bool HasData() const { return !_steps.empty(); }
    /// With nothing queued, it is done at once.
    void Execute();
    /// Forgets the steps without dismissing them, and raises nothing.
    void Clear();

    Event<> OnDone;

private:
    void OnStepDone(Ref<UIEnqueueFeedback> step);

    std::deque<Shared<UIEnqueueFeedback>> _steps; ///< The running one stays first until it is done.
};

/// Opens a view whose slice is an `InfoSlice`, and is done when that closes.
class ShowViewWithCallbackUIFeedback : public UIEnqueueFeedback {
public:
    ShowViewWithCallbackUIFeedback(Shared<StateInfoWithCallbacks> data, std::string viewConfigId);

    void Execute() override;
    void Dismiss() override;

private:
    Shared<StateInfoWithCallbacks> _data;
    std::string _viewConfigId;
};

} // namespace VORN::Tarnox
