/*
 * Presents the video offer for the reward on the details panel and reports a watched video back to
 * it. The reward comes from the panel's DisplayedReward, UpdateVisuals turns it into texts and
 * remembers its multiplier, and the success event carries the reward to the panel's handler, which
 * grants the extra.
 */
#include "meta/menus/rewards/RewardMultiplierAdWatchingControl.h"

#include "core/Reflect.h"
#include "meta/menus/rewards/RewardDetailsWidget.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

Shared<RewardItemData> RewardMultiplierAdWatchingControl::GetNextVideoReward() {
    return _rewardDetails ? _rewardDetails->DisplayedReward : nullptr;
}

void RewardMultiplierAdWatchingControl::UpdateVisuals() {
    RewardedAdWatchingControl::UpdateVisuals();
    if (!Reward)
        return;
    // Kept for UpdateDoubleUpVisuals, which has no reward at hand and shows 0 if no update came
    // first.
    _multiplier = Reward->Multiplier;
    if (_doubleMultiplierRoot)
        _doubleMultiplierRoot->SetActive(false);
    if (_highMultiplierRoot)
        _highMultiplierRoot->SetActive(true);
    // The offer names the total: a value of 50 at a multiplier of 3 gives 150. The local copies
    // let the text providers work without touching this object.
    const int multiplied = _multiplier * Reward->Value;
    const int multiplier = _multiplier;
    if (_highMultiplierText)
        _highMultiplierText->SetText(
            [multiplied] { return AppManagers::Localization().FormatString(HighMultiplierTextKey, multiplied); });
    if (_bonusAmountText)
        _bonusAmountText->SetText(
            [multiplier] { return AppManagers::Localization().FormatString(MultiplierTextKey, multiplier); });
}

void RewardMultiplierAdWatchingControl::UpdateDoubleUpVisuals() {
    if (_doubleMultiplierText)
        _doubleMultiplierText->SetText([] { return AppManagers::Localization().GetString(DoubleUpTextKey); });
    const int multiplier = _multiplier;
    if (_bonusAmountText)
        _bonusAmountText->SetText(
            [multiplier] { return AppManagers::Localization().FormatString(MultiplierTextKey, multiplier); });
}

void RewardMultiplierAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    // Without a reward on show there is nothing to multiply, and nothing is raised.
    if (!Reward)
        return;
    // Hidden before the event is raised, so a listener that changes the visuals has the last word.
    SetVisualsActive(false);
    OnAdWatchedSuccess.Raise(Reward);
}

VORN_REFLECT(RewardMultiplierAdWatchingControl, RewardedAdWatchingControl) {
    FIELDS(_rewardDetails, _doubleMultiplierRoot, _highMultiplierRoot, _doubleMultiplierText, _highMultiplierText,
           _bonusAmountText);
}

} // namespace VORN::Tarnox
