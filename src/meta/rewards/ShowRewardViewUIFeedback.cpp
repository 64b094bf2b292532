/*
 * Shows a list of rewards as one step of a feedback queue. Execute hands them to the reward view
 * system and leaves the step running until OnLastRewardShown calls Terminate; Dismiss unhooks it
 * from that event.
 */
#include "meta/rewards/ShowRewardViewUIFeedback.h"

#include "foundation/common/SystemProvider.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "ui/navigation/NavigationContext.h"

namespace VORN::Tarnox {
namespace {

Ref<RewardViewSystem> FindViewSystem() {
    const auto systems = SystemProvider::Instance();
    return systems ? systems->GetSystem<RewardViewSystem>() : nullptr;
}
} // namespace

ShowRewardViewUIFeedback::ShowRewardViewUIFeedback(RewardList rewards)
    : _rewards(std::move(rewards)), _viewSystem(FindViewSystem()) {}

void ShowRewardViewUIFeedback::Execute() {
    if (_rewards.empty() || !_viewSystem) {
        Terminate();
        return;
    }
    // Subscribed before anything is queued, so that an event raised during the calls below still
    // ends the step.
    _viewSystem->OnLastRewardShown.Add(this, &ShowRewardViewUIFeedback::Terminate);
    if (_rewards.size() > 1)
        _viewSystem->ShowMultipleRewardViews(_rewards, RewardPlacement::Default);
    else if (_rewards.front())
        _viewSystem->QueueRewardView(*_rewards.front(), RewardPlacement::Default);
    else
        Terminate();
}

// Once unhooked, the end of someone else's rewards cannot terminate this step.
void ShowRewardViewUIFeedback::Dismiss() {
    if (_viewSystem)
        _viewSystem->OnLastRewardShown.RemoveAll(this);
}

} // namespace VORN::Tarnox
