/*
 * Shows the pending loot boxes as one step of a feedback queue. Execute peeks at the next box
 * without taking it, opens its screen through the reward view system and returns with the step
 * still running; the close callback left in the screen's state info later calls Terminate.
 */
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

ShowLootboxViewUIFeedback::ShowLootboxViewUIFeedback() : _viewSystem(FindViewSystem()) {}

void ShowLootboxViewUIFeedback::Execute() {
    const Shared<PendingLootboxItem> box = RewardsManager::PeekNextLootBoxInQueue();
    if (!box || !_viewSystem) {
        Terminate();
        return;
    }
    const Shared<NavigationContext> context = _viewSystem->ShowQueuedLootboxRewardView(*box, RewardPlacement::EndRun);
    const auto stateInfo = context ? context->TryGet<RewardSliceStateInfo>() : nullptr;
    // Without a state info there is nowhere to leave the callback, so the step ends now instead of
    // waiting for a close it would not hear.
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
