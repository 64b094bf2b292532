/*
 * Runs the popup that offers a tier's rewards plain or multiplied for a video. PrepareShow takes
 * the rewards, the multiplier and the callback from the payload and fills the slots and texts. A
 * watched video and the plain claim both end in Close, which leaves the popup and passes the
 * choice to the callback.
 */
#include "meta/challenges/screens/ChallengeAdRewardSlice.h"

#include "core/Reflect.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/challenges/screens/ChallengeAdRewardStateInfo.h"
#include "meta/economy/RewardsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "services/ads/AdManager.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

void ChallengeAdRewardSlice::PrepareShow() {
    Slice::PrepareShow();
    // The same slice can be shown again; left set from the last showing, this flag would make
    // Close return at once.
    _closing = false;
    if (_adsButton) {
        // Removed before it is added, so that repeated showings never stack up handlers for one
        // video.
        _adsButton->OnWatchedAdSuccess.RemoveAll(this);
        _adsButton->OnWatchedAdSuccess.Add(this, &ChallengeAdRewardSlice::OnAdDonePlaying);
        _adsButton->Initialize(AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::ChallengeRewardDoublerID),
                               Ads::RequestType::Single);
    }

    const auto state = Payload<ChallengeAdrewardStateInfo>();
    // Without a payload these fall back to empty values, so nothing from an earlier offer carries
    // over.
    _callback = state ? state->Callback : Delegate<bool>();
    _multiplier = state ? state->Multiplier : 0;
    _rewardsWithFallback = state ? state->Rewards : std::vector<RewardWithFallback>();

    if (_watchAdText)
        _watchAdText->SetText([this] { return GetWatchButtonText(); });
    if (_multiplierText)
        _multiplierText->SetText([this] { return GetMultiplierBadgeText(); });

    // Only the offered rewards show: a slot left over from the template would read as a prize.
    for (size_t index = 0; index < _rewardWidgets.size(); ++index) {
        const Ref<ModularRewardWidget>& widget = _rewardWidgets[index];
        if (!widget)
            continue;
        // Slots past the last reward get null and are hidden: three slots and one reward leave
        // slots 1 and 2 off.
        const Shared<RewardItemData> reward = index < _rewardsWithFallback.size()
                                                  ? RewardsManager::GetAvailableReward(_rewardsWithFallback[index])
                                                  : nullptr;
        widget->Owner().SetActive(reward != nullptr);
        if (reward)
            widget->SetData(*reward);
    }
}

std::string ChallengeAdRewardSlice::GetMultiplierBadgeText() const {
    return AppManagers::Localization().FormatString("ui.rewardDetails.multiplier", _multiplier);
}

std::string ChallengeAdRewardSlice::GetWatchButtonText() const {
    if (_rewardsWithFallback.empty())
        return {};
    LocalizationManager& texts = AppManagers::Localization();
    // Several rewards have no single amount to name, so the button states the factor instead, with
    // a wording of its own for 2.
    if (_rewardsWithFallback.size() > 1) {
        return _multiplier == 2 ? texts.FormatString("ui.rewardDetails.getDoubleMultiplier")
                                : texts.FormatString("ui.common.getVariableX", _multiplier);
    }
    const Shared<RewardItemData> reward = RewardsManager::GetAvailableReward(_rewardsWithFallback.front());
    // A single reward names the total: a multiplier of 3 and a value of 500 read as 1,500 before
    // local number formatting. A reward that can't be resolved counts as 0.
    const int32_t amount = reward ? static_cast<int32_t>(int64_t{_multiplier} * reward->Value) : 0;
    return texts.FormatString("ui.rewardDetails.getHighMultiplier", LocalizationExtensions::ToFormattedNumber(amount));
}

void ChallengeAdRewardSlice::OnAdDonePlaying() {
    Close(true);
}

void ChallengeAdRewardSlice::ClaimBasicReward() {
    Close(false);
}

void ChallengeAdRewardSlice::Close(bool watchedAd) {
    // One close and one report a showing: a second tap while the popup leaves must not claim the tier again.
    if (_closing)
        return;
    // Set before the navigation and the callback, so that a call to Close from within either one
    // returns early.
    _closing = true;
    if (_adsButton)
        _adsButton->OnWatchedAdSuccess.RemoveAll(this);
    // The callback is moved out first: navigation may prepare the slice anew and overwrite the
    // field, while the local copy still belongs to this showing.
    const Delegate<bool> callback = std::exchange(_callback, Delegate<bool>());
    UIManager::Navigation().GoBack();
    // Comes after GoBack, so whatever the tier opens in response is not closed by that step back.
    callback(watchedAd);
}

VORN_REFLECT(ChallengeAdRewardSlice, Slice) {
    FIELDS(_rewardWidgets, _adsButton, _watchAdText, _multiplierText);
    METHOD(ClaimBasicReward);
}

} // namespace VORN::Tarnox
