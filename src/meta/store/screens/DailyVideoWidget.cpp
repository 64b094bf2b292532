/*
 * Shows one step by switching scene nodes on and off, in one of three states found by comparing
 * its index with the day's count of videos. Initialize sets the state, ShowWatchButton turns a
 * coming step into the current one, and HandleWatched turns the current one into a claimed one and
 * tells the owner through the callback.
 */
#include "meta/store/screens/DailyVideoWidget.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/store/ModularRewardWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/economy/RewardItemData.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {
namespace {

void SetShown(const Ref<SceneObject>& node, bool shown) {
    // Nodes may be unset, so a layout can do without some of them.
    if (node)
        node->SetActive(shown);
}
} // namespace

void DailyVideoWidget::Initialize(Shared<RewardItemData> reward, int index, int fixedCount, int watchedToday,
                                  std::function<void(int)> videoWatchedAction) {
    _index = index;
    _videoWatchedAction = std::move(videoWatchedAction);
    // Removing first keeps a single subscription when Initialize runs again; with two, one video
    // would be reported twice.
    _adsButton->OnWatchedAdSuccess.RemoveAll(this);
    _adsButton->OnWatchedAdSuccess.Add(this, &DailyVideoWidget::HandleWatched);
    _adsButton->Initialize(AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::DailyVideoID),
                           Ads::RequestType::Single);
    if (_rewards && reward)
        _rewards->SetData(*reward);

    // With 5 steps and 2 videos watched, steps 0 and 1 are claimed, 2 is current, 3 and 4 are
    // still to come. Step 4 is also final, so it shows _stepNextUnclaimed but not
    // _stepNextUnclaimedNotFinal.
    const bool claimed = index < watchedToday;
    const bool current = index == watchedToday;
    const bool final = index == fixedCount - 1;
    SetShown(_claimedContainer, claimed);
    SetShown(_claimedCheckmark, claimed);
    SetShown(_adsButtonRoot, current);
    SetShown(_claimableSpinEffect, current);
    SetShown(_currentRewardFrame, current);
    SetShown(_finalMessageText, final);
    SetShown(_finalGlowEffect, final);
    SetShown(_stepNextUnclaimed, index > watchedToday);
    SetShown(_stepNextUnclaimedNotFinal, index > watchedToday && !final);
}

// The final-step nodes stay as Initialize set them, since being last does not depend on the state.
void DailyVideoWidget::ShowWatchButton() {
    SetShown(_adsButtonRoot, true);
    SetShown(_claimableSpinEffect, true);
    SetShown(_currentRewardFrame, true);
    SetShown(_stepNextUnclaimed, false);
    SetShown(_stepNextUnclaimedNotFinal, false);
}

// The callback runs before this step's own nodes change, so the popup has already handled the
// prize and the next step by then.
void DailyVideoWidget::HandleWatched() {
    if (_videoWatchedAction)
        _videoWatchedAction(_index);
    SetShown(_claimedContainer, true);
    SetShown(_claimedCheckmark, true);
    SetShown(_adsButtonRoot, false);
    SetShown(_claimableSpinEffect, false);
    SetShown(_currentRewardFrame, false);
    SetShown(_stepNextUnclaimed, false);
    SetShown(_stepNextUnclaimedNotFinal, false);
}

void DailyVideoWidget::OnDestroy() {
    if (_adsButton)
        _adsButton->OnWatchedAdSuccess.RemoveAll(this);
}

VORN_REFLECT(DailyVideoWidget, Component) {
    FIELDS(_adsButton, _adsButtonRoot, _rewards, _claimableSpinEffect, _finalGlowEffect, _claimedCheckmark,
           _currentRewardFrame, _claimedContainer, _finalMessageText, _stepNextUnclaimed, _stepNextUnclaimedNotFinal);
}

} // namespace VORN::Tarnox
