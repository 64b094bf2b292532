/*
 * Fills a tier's reward slots, either with one unique prize or with a row of regular rewards, and
 * remembers what each regular slot shows. RefreshRewards decides between the two layouts from the
 * tier and the challenge's final reward, and switches their roots so that one shows at a time.
 * GetRewardRootForFlyingSprite later searches the remembered rewards for the slot where a flying
 * reward starts, so its answer is as fresh as the last refresh.
 */
#include "meta/challenges/screens/BaseDailyChallengeTierWidget.h"

#include <cmath>

#include "content/network/NetworkConnectionListener.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/ChallengeAdRewardStateInfo.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "meta/social/widgets/ProfileImageLoaderWidget.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "records/accounts/MetaPlayer.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/RewardTierData.h"
#include "records/channels/LegacyEventLibrary.h"
#include "services/ads/AdManager.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/ProgressBar.h"

namespace VORN::Tarnox {

// ---- a tier with rewards

void BaseDailyChallengeTierWidget::SetWidgetIndex(int index, int totalWidgetCount) {
    // A list of one entry gets both decorations: index 0 is the top, and 0 == 1 - 1 makes it the
    // bottom as well.
    OptionalParts::SetActive(_upperTierElementsRoot, index == 0);
    OptionalParts::SetActive(_lowerTierElementsRoot, index == totalWidgetCount - 1);
}

void BaseDailyChallengeTierWidget::ShowReward(const Ref<ModularRewardWidget>& widget,
                                              const Shared<RewardItemData>& reward) {
    // Both pointers are dereferenced unchecked, so callers test the widget and the reward first.
    widget->SetRenderElements(_renderCamera, _renderModelsRoot);
    widget->SetData(*reward);
}

void BaseDailyChallengeTierWidget::RefreshRewards() {
    // One null per slot, even when there is no tier. The unique layout returns early and leaves
    // them null, so a flying reward then starts from the tier itself.
    _shownRewards.assign(_rewardWidgets.size(), nullptr);
    if (!_rewardTier)
        return;
    const auto& entries = _rewardTier->Rewards;
    // The unique layout needs a tier marked unique, a first entry and a challenge; otherwise the
    // regular row is used.
    if (_rewardTier->IsUnique && !entries.empty() && entries.front() && _challengeInstance) {
        const Shared<RewardItemData> finalReward = AppManagers::Challenges().GetFinalStageReward(*_challengeInstance);
        const Shared<RewardItemData>& fallback = entries.front()->FallbackReward;
        // Once the unique prize has gone to its fallback, the tier reads as a regular one.
        const bool fellBack = finalReward && fallback && finalReward->ID == fallback->ID;
        // Example: with a fallback of ID 7, a final reward of ID 7 means the prize was swapped,
        // and the regular row shows. A final reward of ID 3, or none yet, keeps the unique layout,
        // provided that the entry has a main reward.
        const Shared<RewardItemData> main = entries.front()->Reward;
        if (!fellBack && main) {
            OptionalParts::SetActive(_rewardsRoot, false);
            OptionalParts::SetActive(_uniqueRewardRoot, true);
            if (_uniqueRewardWidget)
                ShowReward(_uniqueRewardWidget, main);
            if (entries.size() > 1)
                AppLegacyLoggers::Instance().Meta.Warning(
                    "Attempt to show multiple rewards in a tier marked as isUnique. Only the first will be shown! "
                    "Check game data");
            return;
        }
    }
    // Both roots are set on each pass because an earlier refresh may have shown the other layout.
    OptionalParts::SetActive(_uniqueRewardRoot, false);
    OptionalParts::SetActive(_rewardsRoot, true);
    for (size_t index = 0; index < _rewardWidgets.size(); ++index) {
        const Ref<ModularRewardWidget>& widget = _rewardWidgets[index];
        if (!widget)
            continue;
        // Stays null for a slot beyond the entries: with three slots and two entries, slot 2 is
        // hidden.
        Shared<RewardItemData> reward;
        if (index < entries.size() && entries[index]) {
            // A claimed tier prefers the reward recorded as claimed, which may differ from the one
            // now available. If there is none, the available reward stands in rather than leaving
            // the slot empty.
            if (_rewardTier->IsClaimed())
                reward = RewardsManager::GetClaimedReward(*entries[index]);
            if (!reward)
                reward = RewardsManager::GetAvailableReward(*entries[index]);
        }
        widget->Owner().SetActive(reward != nullptr);
        if (reward)
            ShowReward(widget, reward);
        // Stored under the slot's own index, since the search for a flying reward uses that index
        // to find the widget again.
        _shownRewards[index] = reward;
    }
}

Ref<Transform> BaseDailyChallengeTierWidget::GetRewardRootForFlyingSprite(const RewardItemData& rewardItemData) const {
    // Rewards are compared by value, not by pointer, so an equal copy finds its slot. With
    // duplicates the first slot wins.
    if (rewardItemData.HasFlyingFeedback()) {
        for (size_t index = 0; index < _shownRewards.size(); ++index)
            if (_shownRewards[index] && *_shownRewards[index] == rewardItemData && _rewardWidgets[index])
                return &_rewardWidgets[index]->GetTransform();
    }
    return const_cast<Transform*>(&GetTransform());
}
VORN_REFLECT(BaseDailyChallengeTierWidget, BaseChallengeRewardWidget) {
    FIELDS(_rewardWidgets, _uniqueRewardWidget, _rewardsRoot, _uniqueRewardRoot, _upperTierElementsRoot,
           _lowerTierElementsRoot);
}

} // namespace VORN::Tarnox
