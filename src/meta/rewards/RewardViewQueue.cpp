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

void RewardViewQueue::GoThroughQueue() {
    NavigationManager& navigation = UIManager::Navigation();
    // Only a screen of this pass goes back. Something else may have taken the one shown away without its close, as a
    // trip home does: a go-back then would close whatever is up now, such as a revive offer that waits for the next
    // pass. A screen that was refused, as one of the same view over it is, leaves the one under it to close.
    const bool ownScreenUp = std::ranges::any_of(
        _opened, [&](const Shared<NavigationContext>& opened) { return navigation.IsInHistory(*opened); });
    if (!_queue.empty()) {
        DisplayedContext = _queue.front();
        _queue.pop_front();
        if (ownScreenUp)
            navigation.GoBack();
        _opened.push_back(DisplayedContext);
        navigation.QueueNavigation(DisplayedContext);
        return;
    }
    if (ownScreenUp)
        navigation.QueueGoBackNavigation();
    _opened.clear();
    DisplayedContext = nullptr;
    // Taken out first: the callback may start the next pass.
    std::function<void()> ended = std::move(_queueEndedCallback);
    _queueEndedCallback = nullptr;
    const std::string viewAfterQueue = std::move(_viewAfterQueue);
    _viewAfterQueue.clear();
    if (!viewAfterQueue.empty())
        navigation.QueueNavigation(viewAfterQueue);
    else if (ended)
        ended();
}

} // namespace VORN::Tarnox
