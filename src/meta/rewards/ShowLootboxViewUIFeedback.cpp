#include "meta/rewards/ShowLootboxViewUIFeedback.h"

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
    _viewSystem->OnLastRewardShown.Add(this, &ShowRewardViewUIFeedback::Terminate);
    if (_rewards.size() > 1)
        _viewSystem->ShowMultipleRewardViews(_rewards, RewardPlacement::Default);
    else if (_rewards.front())
        _viewSystem->QueueRewardView(*_rewards.front(), RewardPlacement::Default);
    else
        Terminate();
}

void ShowRewardViewUIFeedback::Dismiss() {
    if (_viewSystem)
        _viewSystem->OnLastRewardShown.RemoveAll(this);
}

ShowLootboxViewUIFeedback::ShowLootboxViewUIFeedback() : _viewSystem(FindViewSystem()) {}

void ShowLootboxViewUIFeedback::Execute() {
    const Shared<PendingLootboxItem> box = RewardsManager::PeekNextLootBoxInQueue();
    if (!box || !_viewSystem) {
        Terminate();
        return;
    }
    const Shared<NavigationContext> context = _viewSystem->ShowQueuedLootboxRewardView(*box, RewardPlacement::EndRun);
    const auto stateInfo = context ? context->TryGet<RewardSliceStateInfo>() : nullptr;
    if (!stateInfo) {
        Terminate();
        return;
    }
    // Held weakly: the step may be gone by the time the screen closes.
    stateInfo->CloseCallback = [step = weak_from_this()] {
        if (const auto alive = step.lock())
            alive->Terminate();
    };
}

} // namespace VORN::Tarnox
