#pragma once

#include "core/Ref.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace VORN::Tarnox {

class NavigationContext;
struct RewardSliceStateInfo;

/// The reward screens of one pass, shown one after another: each one's close goes back and opens the next.
class RewardViewQueue {
public:
    /// `viewAfterQueue` opens once the first pass ends, in place of the end callback; may be empty.
    explicit RewardViewQueue(std::string viewAfterQueue) : _viewAfterQueue(std::move(viewAfterQueue)) {}

    bool IsEmpty() const { return _queue.empty(); }
    /// Makes the screen's close run the queue on, and leaves the going back to the queue.
    void QueueView(const Shared<NavigationContext>& context);
    void QueueView(const Shared<NavigationContext>& context, RewardSliceStateInfo& stateInfo);
    void SetQueueEndedCallback(std::function<void()> callback) { _queueEndedCallback = std::move(callback); }
    /// Closes the screen shown, if one of this pass is still in the history, and opens the next; with none waiting,
    /// ends the pass.
    void GoThroughQueue();

    Shared<NavigationContext> DisplayedContext;

private:
    bool OwnScreenUp() const;
    /// Closes this pass's screen shown before, if it is still up, and opens the context's.
    void NavigateTo(const Shared<NavigationContext>& context);
    void NavigateTo(const std::string& viewConfigId);

    std::string _viewAfterQueue;
    std::deque<Shared<NavigationContext>> _queue;
    std::function<void()> _queueEndedCallback;
    std::vector<Shared<NavigationContext>> _opened; ///< The screens that this pass has asked for.
};

} // namespace VORN::Tarnox
