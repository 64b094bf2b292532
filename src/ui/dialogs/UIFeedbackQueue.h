#pragma once

#include "core/Event.h"
#include "ui/dialogs/UIEnqueueFeedback.h"
#include <deque>
#include <memory>
#include <string>

namespace VORN::Tarnox {

struct StateInfoWithCallbacks;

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

} // namespace VORN::Tarnox
