#include "meta/rewards/RewardViewQueue.h"

#include "meta/rewards/RewardSliceStateInfo.h"
#include "ui/UIManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"

namespace VORN::Tarnox {

void RewardViewQueue::QueueView(const Shared<NavigationContext>& context) {
    if (const auto stateInfo = context->TryGet<RewardSliceStateInfo>())
        QueueView(context, *stateInfo);
}

void RewardViewQueue::QueueView(const Shared<NavigationContext>& context, RewardSliceStateInfo& stateInfo) {
    stateInfo.CloseCallback = [this] { GoThroughQueue(); };
    stateInfo.CloseAutomatically = false;
    _queue.push_back(context);
}

bool RewardViewQueue::OwnScreenUp() const {
    // Only a screen of this pass goes back. Something else may have taken the one shown away without its close, as a
    // trip home does: a go-back then would close whatever is up now, such as a revive offer that waits for the next
    // pass. A screen that was refused, as one of the same view over it is, leaves the one under it to close. The first
    // screen of a pass finds none of its own.
    const NavigationManager& navigation = UIManager::Navigation();
    return std::ranges::any_of(
        _opened, [&](const Shared<NavigationContext>& opened) { return navigation.IsInHistory(*opened); });
}

void RewardViewQueue::NavigateTo(const Shared<NavigationContext>& context) {
    NavigationManager& navigation = UIManager::Navigation();
    if (OwnScreenUp())
        navigation.GoBack();
    _opened.push_back(context);
    navigation.QueueNavigation(context);
}

void RewardViewQueue::NavigateTo(const std::string& viewConfigId) {
    UIManager::Navigation().QueueNavigation(viewConfigId);
}

void RewardViewQueue::GoThroughQueue() {
    if (!_queue.empty()) {
        DisplayedContext = _queue.front();
        _queue.pop_front();
        return NavigateTo(DisplayedContext);
    }
    if (OwnScreenUp())
        UIManager::Navigation().QueueGoBackNavigation();
    _opened.clear();
    DisplayedContext = nullptr;
    // Taken out first: the callback may start the next pass.
    std::function<void()> ended = std::move(_queueEndedCallback);
    _queueEndedCallback = nullptr;
    const std::string viewAfterQueue = std::move(_viewAfterQueue);
    _viewAfterQueue.clear();
    if (!viewAfterQueue.empty())
        NavigateTo(viewAfterQueue);
    else if (ended)
        ended();
}

} // namespace VORN::Tarnox
