/*
 * Decides which offer stands beside the coin count. An owner of the doubler sees it from
 * SequenceStarted on; for others SequenceEnded hides the widget when offline, offers the video
 * while the run has no bonus coins, and otherwise sells the doubler. A watched video credits the
 * bonus, starts a second coin count and gives way to the doubler.
 */
#include "runner/flow/screens/EndRunCoinWidget.h"

#include "content/device/AppNetwork.h"
#include "core/Reflect.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/economy/RewardsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "runner/flow/screens/DoubleCoinsAdWatchingControl.h"
#include "runner/flow/screens/EndRunSequence.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"

namespace VORN::Tarnox {

bool EndRunCoinWidget::OwnsCoinDoubler() {
    return AppManagers::Profiles().Current->Upgrades->HasModifierFor("doubleCoins");
}

void EndRunCoinWidget::SequenceStarted() {
    if (OwnsCoinDoubler())
        ShowCoinDoubler();
}

void EndRunCoinWidget::SequenceEnded() {
    if (OwnsCoinDoubler())
        ShowCoinDoubler();
    else if (!AppCore::Network().IsAvailable())
        Owner().SetActive(false);
    else if (AppManagers::CoreRunner().RunSessionData.BonusCoins <= 0)
        ShowBonusCoins();
    else
        ShowCoinDoubler();
}

void EndRunCoinWidget::ShowBonusCoins() {
    _doubleCoinsAdControl->Owner().SetActive(true);
    _doubleCoinsAdControl->Initialize(AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::CoinKingID));
    // SequenceEnded can come again for the same run when the screen is shown again. A second
    // handler would grant the reward twice, so the old one goes first.
    _doubleCoinsAdControl->OnAdWatchedSuccess.RemoveAll(this);
    _doubleCoinsAdControl->OnAdWatchedSuccess.Add(this, &EndRunCoinWidget::HandleAdWatched);
}

void EndRunCoinWidget::ShowCoinDoubler() {
    _doubleCoinsAdControl->Owner().SetActive(false);
    _coinDoubler->Initialize(OwnsCoinDoubler());
}

void EndRunCoinWidget::HandleAdWatched(const Shared<RewardItemData>& reward) {
    AppManagers::Rewards().AddRewardToWallet(reward, RewardOrigin::RewardedVideo, false);
    // The bonus must be in the run's data before the next call, which reads its target at once. It
    // also makes a later SequenceEnded choose the doubler over another video.
    AppManagers::CoreRunner().RunSessionData.AddBonusCoins(reward->Value);
    _endRunSequence->ShowBonusCoins();
    ShowCoinDoubler();
}

VORN_REFLECT(EndRunCoinWidget, Component) {
    FIELDS(_endRunSequence, _doubleCoinsAdControl, _coinDoubler);
    METHOD(SequenceStarted);
}

} // namespace VORN::Tarnox
