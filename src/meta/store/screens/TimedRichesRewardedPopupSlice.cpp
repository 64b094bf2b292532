/*
 * Runs a countdown during which the player can watch an advertisement to win up to two rewards.
 * The rewards are drawn when the popup is initialised, so what the widgets show is what a
 * successful ad grants. UpdateSlice counts down and closes the popup at zero, while _timerPaused
 * holds the time from the click on the ad button until the ad fails.
 */
#include "meta/store/screens/TimedRichesRewardedPopupSlice.h"

#include "content/assets/AssetLoaderGroup.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/HoverboardLoader.h"
#include "meta/crew/display/OutfitBaseConfig.h"
#include "meta/economy/CurrencyReceivedEvent.h"
#include "meta/economy/CustomPopupRequirementOfflineEarnings.h"
#include "meta/economy/RewardedPopupStateInfo.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/widgets/MeshPreviewController.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/LootTableData.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/economy/TimedRichesRewardedPopupData.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

// ---- timed riches

bool TimedRichesRewardedPopupSlice::Accepts(const RewardedPopupData& data) const {
    return dynamic_cast<const TimedRichesRewardedPopupData*>(&data);
}

void TimedRichesRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSlice::InitializeRewardedPopup();
    const auto& popup = *Popup<TimedRichesRewardedPopupData>();
    _timer = popup.Countdown;
    _timerPaused = false;
    _rewards.clear();
    // A missing table, or one that yields nothing, adds no entry, so the list closes up: if only
    // the second table gives a reward, it becomes _rewards[0] and is shown in the first widget.
    for (const Shared<LootTableData>& table : {popup.LootTableFirstReward(), popup.LootTableSecondReward()})
        if (const auto reward = table ? RewardsManager::GetRewardItemFromLootTable(table, -1) : nullptr)
            _rewards.push_back(reward);
    if (_firstRewardWidget && !_rewards.empty())
        _firstRewardWidget->SetData(*_rewards[0]);
    if (_secondRewardWidget && _rewards.size() > 1)
        _secondRewardWidget->SetData(*_rewards[1]);
}

void TimedRichesRewardedPopupSlice::UpdateSlice() {
    RewardedPopupSlice::UpdateSlice();
    if (!_rewardedPopupData || _closing || _timerPaused)
        return;
    const float countdown = Popup<TimedRichesRewardedPopupData>()->Countdown;
    // Unscaled time keeps the countdown going even when game time is slowed or stopped.
    _timer -= Time::UnscaledDeltaTime();
    // With a countdown of 10 and 2.5 seconds left the fill is 0.25. A countdown of zero or less
    // gives 0 in place of a division by zero, and the popup then times out on this same update.
    if (_timerImage)
        _timerImage->SetFillAmount(countdown > 0 ? _timer / countdown : 0);
    if (_timer > 0)
        return;
    NotifyPopupClosed(PopupClosedEvent::ActionTimedOut);
    ClosePopup();
}

void TimedRichesRewardedPopupSlice::HandleOnAdButtonClicked() {
    // Paused from the click itself, so that the popup cannot time out under the ad.
    _timerPaused = true;
}

void TimedRichesRewardedPopupSlice::HandleOnWatchedAdFailure() {
    // The countdown goes on from where it stopped: 4 seconds left at the click are still 4 after a
    // failed ad.
    _timerPaused = false;
}

void TimedRichesRewardedPopupSlice::HandleOnWatchedAdSuccess() {
    if (_closing)
        return;
    // _timerPaused is left set on success, so no timeout is reported beside this claim.
    NotifyPopupClosed(PopupClosedEvent::ActionClaim);
    GiveRewardsAndClosePopup(_rewards, RewardOrigin::RewardedVideo);
}
VORN_REFLECT(TimedRichesRewardedPopupSlice, RewardedPopupSlice) {
    FIELDS(_timerImage, _firstRewardWidget, _secondRewardWidget);
}

} // namespace VORN::Tarnox
