/*
 * Chooses the look of the daily-video offer from the day's video index, the number of fixed prizes
 * and the kind of reward. UpdateVisuals first picks one of three roots (bundle, high-value or
 * extra rewards), then, past the fixed prizes, the single visual that fits the reward. Reward is
 * shared by the drawing, the loot box popup and the payout, so what is shown is what is paid.
 */
#include "meta/ads/controls/DailyVideoAdWatchingControl.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/animation/Animation.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/RewardTypeVisuals.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/economy/LootBoxData.h"
#include "records/economy/LootBoxDataCollection.h"
#include "records/economy/LootTableData.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/UISeenModel.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

void SetShown(const Ref<SceneObject>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

std::string_view NameOf(DailyVideoRewardType type) {
    switch (type) {
    case DailyVideoRewardType::super_mystery_box: return "super_mystery_box";
    case DailyVideoRewardType::mystery_box: return "mystery_box";
    case DailyVideoRewardType::mini_mystery_box: return "mini_mystery_box";
    case DailyVideoRewardType::Keys: return "Keys";
    case DailyVideoRewardType::Coins: return "Coins";
    }
    // A value outside the enum gives an empty name, which matches no reward that has an ID.
    return {};
}

bool Matches(const RewardTypeVisuals& visuals, const RewardItemData& reward) {
    // Case is ignored, so a reward with the ID "keys" still finds the entry named "Keys".
    return EqualsIgnoreCase(NameOf(visuals.Type), reward.ID);
}
} // namespace

void DailyVideoAdWatchingControl::UpdateVisuals() {
    // New game data or a merged profile may come before any host bound the control.
    if (!AdPlacementData)
        return;
    RewardedAdWatchingControl::UpdateVisuals();
    if (_amountLocalized)
        _amountLocalized->SetText(Reward ? std::to_string(Reward->Value) : std::string{});

    const int watched = AdPlacementsManager::GetNextDailyVideoIndex();
    int fixed = AdPlacementsManager::DailyVideoFixedPrizesCount();
    if (watched == 0) {
        // With a bundle look set, the first video needs nothing more, and the amount and info
        // button keep their present visibility.
        if (_bundleRewardVisuals) {
            SetShown(_bundleRewardVisuals, true);
            SetShown(_highValueRewardVisuals, false);
            SetShown(_extraRewardsVisualsRoot, false);
            return;
        }
        SetShown(_highValueRewardVisuals, true);
        SetShown(_extraRewardsVisualsRoot, false);
        if (Reward) {
            // The high-value look has no visuals per kind, so the matching entry is used only for
            // its amount and info settings. Without a match both stay as they were.
            const auto first = std::ranges::find_if(
                _extraRewardsVisuals, [&](const RewardTypeVisuals& entry) { return Matches(entry, *Reward); });
            if (first != _extraRewardsVisuals.end())
                ShowExtraInformation(*first);
        }
    } else {
        SetShown(_highValueRewardVisuals, false);
        if (_bundleRewardVisuals) {
            SetShown(_bundleRewardVisuals, watched < fixed);
            SetShown(_extraRewardsVisualsRoot, watched >= fixed);
        } else {
            SetShown(_extraRewardsVisualsRoot, true);
            // Without a bundle look the fixed prizes are drawn by kind as well; zero lets them
            // pass the check below.
            fixed = 0;
        }
    }
    // With a bundle and 3 fixed prizes, index 1 stops here under the bundle look, while index 3
    // goes on to the visuals by kind. Without a bundle, index 1 is compared with 0 and goes on
    // too.
    if (watched < fixed)
        return;

    if (!Reward) {
        AppLegacyLoggers::Instance().Ads.Warning(" The reward obtained out the lootboox is null");
        return;
    }
    // Both are hidden first because the reward may match no entry; a matching entry then turns
    // them on again as it asks.
    if (_amountLocalized)
        _amountLocalized->Owner().SetActive(false);
    if (_infoButton)
        _infoButton->Owner().SetActive(false);
    for (const RewardTypeVisuals& entry : _extraRewardsVisuals) {
        const bool matches = Matches(entry, *Reward);
        SetShown(entry.Visual, matches);
        if (matches)
            ShowExtraInformation(entry);
    }
}

void DailyVideoAdWatchingControl::ShowExtraInformation(const RewardTypeVisuals& visuals) {
    if (_amountLocalized)
        _amountLocalized->Owner().SetActive(visuals.ShowAmountText);
    if (_infoButton)
        _infoButton->Owner().SetActive(visuals.ShowInfo);
}

void DailyVideoAdWatchingControl::ShowLootBoxContent() {
    // Only loot boxes have contents to show. Another kind of reward, missing box data or an
    // unknown ID ends the call without a popup.
    if (!Reward || Reward->Type != RewardType::LootBox)
        return;
    const auto boxes = GameDataManager::Instance().LootBoxes();
    auto box = boxes ? boxes->GetLootBoxData(Reward->ID) : nullptr;
    if (!box)
        return;
    auto info = New<LootTableContentPopupStateInfo>();
    info->LootBoxData = std::move(box);
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiLootBoxContentPopupView, std::move(info));
}

void DailyVideoAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    // Without a Reward nothing is paid or counted as a daily video, but the base class is still
    // told.
    if (Reward)
        AppManagers::AdPlacements().HandleDailyVideoWatchedSuccessfully(Reward);
    RewardedAdWatchingControl::WatchAdButton_OnWatchedAdSuccess();
}
VORN_REFLECT(DailyVideoAdWatchingControl, RewardedAdWatchingControl) {
    FIELDS(_extraRewardsVisualsRoot, _highValueRewardVisuals, _bundleRewardVisuals, _extraRewardsVisuals,
           _amountLocalized, _infoButton);
    METHOD(ShowLootBoxContent);
}

} // namespace VORN::Tarnox
