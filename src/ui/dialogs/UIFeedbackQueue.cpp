/*
 * Chains steps through their `OnDone` events: `Execute` starts the front step, its report reaches
 * `OnStepDone`, and that removes it and calls `Execute` again, until the queue is empty and raises
 * its own `OnDone`.
 */
#include "ui/dialogs/UIFeedbackQueue.h"

#include "engine/scene/FrameLoop.h"
#include "ui/UIManager.h"
#include "ui/dialogs/StateInfoWithCallbacks.h"
#include "ui/dialogs/UIEnqueueFeedback.h"

namespace VORN::Tarnox {

namespace {

/// A step finishes inside one of its own methods, so its memory must outlast the call.
std::vector<Shared<UIEnqueueFeedback>> retiredSteps;
const FrameHook release(FramePhase::Input, [] { retiredSteps.clear(); });
const FrameHook forget(FramePhase::Shutdown, [] { retiredSteps.clear(); });
} // namespace

// Starts nothing by itself; a step added while another runs is reached in its turn.
void UIFeedbackQueue::Enqueue(Shared<UIEnqueueFeedback> step) {
    step->OnDone.Add(this, &UIFeedbackQueue::OnStepDone);
    _steps.push_back(std::move(step));
}

void UIFeedbackQueue::Execute() {
    if (HasData())
        _steps.front()->Execute();
    else
        OnDone.Raise();
}

void UIFeedbackQueue::Clear() {
    // The exchange empties `_steps` first, so the queue already holds nothing while its steps are
    // let go.
    for (Shared<UIEnqueueFeedback>& step : std::exchange(_steps, {})) {
        step->OnDone.RemoveAll(this);
        retiredSteps.push_back(std::move(step));
    }
}

void UIFeedbackQueue::OnStepDone(Ref<UIEnqueueFeedback> step) {
    const auto found = std::ranges::find_if(_steps, [&](const auto& each) { return each.get() == step.Get(); });
    if (found == _steps.end())
        return;
    step->OnDone.RemoveAll(this);
    retiredSteps.push_back(std::move(*found));
    _steps.erase(found);
    // Must follow the erase, or the finished step would still be at the front and run again.
    Execute();
}

} // namespace VORN::Tarnox
