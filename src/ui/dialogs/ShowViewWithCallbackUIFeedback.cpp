/*
 * Bridges a queued step to a screen: `Execute` subscribes to the payload's `OnClose` and queues
 * the navigation, and the event then ends the step through `Terminate`, which unsubscribes by way
 * of `Dismiss`.
 */
#include "ui/dialogs/ShowViewWithCallbackUIFeedback.h"

#include "engine/scene/FrameLoop.h"
#include "ui/UIManager.h"
#include "ui/dialogs/StateInfoWithCallbacks.h"

namespace VORN::Tarnox {

ShowViewWithCallbackUIFeedback::ShowViewWithCallbackUIFeedback(Shared<StateInfoWithCallbacks> data,
                                                               std::string viewConfigId)
    : _data(std::move(data)), _viewConfigId(std::move(viewConfigId)) {}

void ShowViewWithCallbackUIFeedback::Execute() {
    // Hooked before the navigation is queued, so that no close can be missed.
    _data->OnClose.Add(this, &ShowViewWithCallbackUIFeedback::Terminate);
    UIManager::Navigation().QueueNavigation(_viewConfigId, _data);
}

void ShowViewWithCallbackUIFeedback::Dismiss() {
    _data->OnClose.RemoveAll(this);
}

} // namespace VORN::Tarnox
