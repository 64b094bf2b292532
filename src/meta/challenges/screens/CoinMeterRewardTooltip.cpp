/*
 * Builds the data for a box's tooltip and fills the tooltip from it. CreateData packs text and
 * rewards for the caller that shows the tooltip; OnInitialize receives that pack, sets the text
 * and passes the rewards to RefreshRewards, which spreads them over a fixed row of slots.
 */
#include "meta/challenges/screens/CoinMeterRewardTooltip.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "ui/UIManager.h"
#include "ui/flying/FlyingSpriteController.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/ProgressBar.h"

namespace VORN::Tarnox {

// Tooltip.

Shared<CoinMeterRewardTooltipData> CoinMeterRewardTooltip::CreateData(TooltipLocale locale,
                                                                      std::vector<Shared<RewardWithFallback>> rewards) {
    auto data = New<CoinMeterRewardTooltipData>();
    data->LocalizedText = std::move(locale);
    data->Rewards = std::move(rewards);
    return data;
}

void CoinMeterRewardTooltip::OnInitialize(const Shared<CoinMeterRewardTooltipData>& data) {
    if (!data)
        return;
    // The text is itself tested, so data without one leaves the label as it is.
    if (_localized && data->LocalizedText)
        _localized->SetText(data->LocalizedText);
    if (!data->Rewards.empty())
        RefreshRewards(data->Rewards);
}

void CoinMeterRewardTooltip::RefreshRewards(const std::vector<Shared<RewardWithFallback>>& rewards) {
    // The loop runs over the slots, not the rewards: with three slots and two rewards the third
    // slot is hidden, and rewards beyond the last slot are not shown.
    for (size_t index = 0; index < _rewardWidgets.size(); ++index) {
        const Ref<ModularRewardWidget>& widget = _rewardWidgets[index];
        if (!widget)
            continue;
        // Each entry is resolved to the reward available now. A missing entry or no available
        // reward gives null, which hides the slot without moving later rewards up.
        const Shared<RewardItemData> reward =
            index < rewards.size() && rewards[index] ? RewardsManager::GetAvailableReward(*rewards[index]) : nullptr;
        widget->Owner().SetActive(reward != nullptr);
        if (reward)
            widget->SetData(*reward);
    }
}

VORN_REFLECT(CoinMeterRewardTooltip, SimpleTooltip<CoinMeterRewardTooltipData>) {
    FIELDS(_rewardWidgets, _localized);
}

} // namespace VORN::Tarnox
