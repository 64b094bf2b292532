/*
 * Runs the home screen's video offer on top of the base control. `PrepareDailyVideo` finds the
 * placement, binds it and listens for the outcome; `DismissDailyVideo` ends the listening, so the
 * two go in pairs. A watched or failed video leaves a mark in the preferences, which
 * `InterstitialsHelper` reads before showing an interstitial. The background and countdown are
 * worked out afresh when an ad closes and when the visuals update with a placement bound.
 */
#include "meta/ads/controls/MainMenuAdWatchingControl.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "platform/Preferences.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsModel.h"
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

// Null when the system provider or the reward system is not there, as may happen during teardown;
// callers check it.
RewardViewSystem* RewardViews() {
    const auto systems = SystemProvider::Instance();
    return systems ? systems->GetSystem<RewardViewSystem>().Get() : nullptr;
}
} // namespace

void MainMenuAdWatchingControl::OnCreate() {
    Ads::AdManager::Instance().OnAnyAdClosed.Add(this, &MainMenuAdWatchingControl::RefreshVisualState);
}

void MainMenuAdWatchingControl::OnDestroy() {
    Ads::AdManager::Instance().OnAnyAdClosed.RemoveAll(this);
    if (const auto views = RewardViews())
        views->OnLastRewardShown.RemoveAll(this);
}

void MainMenuAdWatchingControl::PrepareDailyVideo() {
    // The placement is looked up once and kept, so a refresh binds the same one again.
    if (!AdPlacementData)
        AdPlacementData = AdPlacementsManager::GetAdPlacementData(GetAdPlacementOptionsId());
    Initialize(AdPlacementData);
    // Added after binding on every call; preparing twice without a dismissal would add the
    // handlers twice.
    OnAdWatchedSuccess.Add(this, &MainMenuAdWatchingControl::HandleBackFromAd);
    OnAdWatchedFailed.Add(this, &MainMenuAdWatchingControl::HandleAdCancelled);
}

void MainMenuAdWatchingControl::DismissDailyVideo() {
    OnAdWatchedSuccess.RemoveAll(this);
    OnAdWatchedFailed.RemoveAll(this);
    Dismiss();
}

void MainMenuAdWatchingControl::Initialize(Shared<Tarnox::AdPlacementData> placement) {
    DailyVideoAdWatchingControl::Initialize(std::move(placement));
    // Before the welcome has been seen the ready clip is held back, leaving the button to
    // `PlayShowUpAnimation`.
    if (AppManagers::Profiles().Current->UISeen->HasSeenFirstTimeWelcome)
        PlayAnimation(ReadyAnimation);
}

void MainMenuAdWatchingControl::PlayShowUpAnimation() {
    UISeenModel& seen = *AppManagers::Profiles().Current->UISeen;
    if (seen.HasSeenFirstTimeWelcome)
        return;
    // Marked before playing, so the welcome counts as seen even when `PlayAnimation` skips the
    // clip.
    seen.MarkFirstTimeWelcome();
    PlayAnimation(ShowUpAnimation);
}

void MainMenuAdWatchingControl::PlayAnimation(const char* clip) {
    if (_buttonAnimation && _watchAdButton && _watchAdButton->IsReadyToPlay())
        _buttonAnimation->Play(clip);
}

void MainMenuAdWatchingControl::SetBackFromAdWatch(bool back) {
    Platform::Preferences::SetInt(BackFromAdWatchKey, back ? 1 : 0);
    // Saved at once, so the mark does not depend on a later save.
    Platform::Preferences::Save();
}

void MainMenuAdWatchingControl::UpdateVisuals() {
    // A null placement leaves both the reward and the countdown as they were.
    if (!AdPlacementData)
        return;
    DailyVideoAdWatchingControl::UpdateVisuals();
    RefreshVisualState();
}

void MainMenuAdWatchingControl::RefreshVisualState() {
    const bool fixedPrizeLeft = AdPlacementsManager::HasDailyVideoFixedPrizeLeft();
    SetShown(_goldBackground, fixedPrizeLeft);
    // The timer starts hidden on every pass, so each early return below leaves it off.
    SetShown(_timerPadding, false);
    if (_timer)
        _timer->Owner().SetActive(false);
    // The countdown urges the player on while a fixed prize is still to be had today; after the last one it is moot.
    if (!fixedPrizeLeft)
        return;
    const DateTime now = AppCore::Time().ClientTime();
    // The midnight after the last cap reset: a reset on the 10th at 14:00 gives the 11th at 00:00.
    // At 21:00 on the 10th three hours remain, so a threshold of 4 shows the timer and one of 2
    // does not.
    const DateTime reset =
        AppManagers::Profiles().Current->AdPlacement->AdPlacementsDailyViews.LastCapReset.Date().AddDays(1);
    const auto general = GameDataManager::Instance().General();
    const double threshold = general ? general->DailyVideoPopupTimerThreshold : 0;
    if ((reset - now).TotalHours() > threshold || !_timer)
        return;
    SetShown(_timerPadding, true);
    _timer->Owner().SetActive(true);
    _timer->Init(reset, true, {}, true, false);
}

void MainMenuAdWatchingControl::WatchAdButton_OnAdStarted() {
    // Asked as the ad starts, because this video may use up the last fixed prize before
    // `HandleLastRewardShown` needs the answer.
    _wasTriggeredFromAFixedPrice = AdPlacementsManager::HasDailyVideoFixedPrizeLeft();
}

void MainMenuAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    if (const auto views = RewardViews()) {
        // Removing first keeps a single subscription when several videos are watched. It is in
        // place before the base method queues the reward view, so the end of that view is not
        // missed.
        views->OnLastRewardShown.RemoveAll(this);
        views->OnLastRewardShown.Add(this, &MainMenuAdWatchingControl::HandleLastRewardShown);
    }
    DailyVideoAdWatchingControl::WatchAdButton_OnWatchedAdSuccess();
}

void MainMenuAdWatchingControl::HandleLastRewardShown() {
    // Handles one showing only; rewards from elsewhere must not open the popup later.
    if (const auto views = RewardViews())
        views->OnLastRewardShown.RemoveAll(this);
    if (_wasTriggeredFromAFixedPrice)
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiDailyVideoPopupView);
}

void MainMenuAdWatchingControl::HandleAdCancelled() {
    SetBackFromAdWatch(true);
    RefreshDailyVideo();
}
VORN_REFLECT(MainMenuAdWatchingControl, DailyVideoAdWatchingControl) {
    FIELDS(_buttonAnimation, _timer, _timerPadding, _goldBackground);
    METHOD(PlayShowUpAnimation);
}

} // namespace VORN::Tarnox
