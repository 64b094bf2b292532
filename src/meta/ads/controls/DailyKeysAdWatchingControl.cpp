/*
 * Adds the key amount in words to the common rewarded-ad view, and on a watched video passes the
 * Reward on offer to the placements manager before the base class goes on.
 */
#include "meta/ads/controls/DailyKeysAdWatchingControl.h"

#include "core/Reflect.h"
#include "meta/ads/AdPlacementsManager.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

void DailyKeysAdWatchingControl::UpdateVisuals() {
    if (!AdPlacementData)
        return;
    RewardedAdWatchingControl::UpdateVisuals();
    if (!Reward || !SubHeadlineText)
        return;
    const int keys = Reward->Value;
    // The number is captured by value, so the text function does not depend on Reward when it is
    // called later.
    SubHeadlineText->SetText([keys] { return LocalizationHelper::GetKeysValue(keys); });
}

void DailyKeysAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    if (Reward)
        AppManagers::AdPlacements().HandleDailyVideoWatchedSuccessfully(Reward);
    RewardedAdWatchingControl::WatchAdButton_OnWatchedAdSuccess();
}
VORN_REFLECT(DailyKeysAdWatchingControl, RewardedAdWatchingControl) {
    FIELDS(SubHeadlineText);
}

} // namespace VORN::Tarnox
