/*
 * Keeps the home screen's figures and widgets current and decides what may interrupt the player
 * once the screen is fully shown. PrepareShow subscribes to the managers and fills the screen;
 * PrepareHide drops the subscriptions. ViewFullyShown starts the Interrupt routine, which works
 * down a chain of promo codes, early popups, an interstitial and late popups. The chain draws on
 * _eligiblePopups, so RefreshUI has to gather them before it runs.
 */
#include "meta/menus/home/MainMenuSlice.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/controls/DailyVideoAdWatchingControl.h"
#include "meta/ads/controls/MainMenuAdWatchingControl.h"
#include "meta/ads/controls/MainMenuInterstitialsControl.h"
#include "meta/base/home/MainMenuStateInfo.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/events/hunts/widgets/HuntsMainMenuWidget.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "meta/shared/firsttime/FTUEPopupNotification.h"
#include "meta/social/PromoCodesManager.h"
#include "meta/store/promotions/PromotionsButtonWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/TutorialModel.h"
#include "services/accounts/AuthManager.h"
#include "services/ads/AdManager.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void MainMenuSlice::PrepareShow() {
    BaseMainMenuSlice::PrepareShow();
    // The exchange empties PreviousView, so showing the screen again with the same payload does
    // not report the same previous view twice.
    if (const auto info = Payload<MainMenuStateInfo>())
        _interstitialsControl->AssignStateInfo(std::exchange(info->PreviousView, {}));

    // Each subscription from here on needs its RemoveAll in PrepareHide; otherwise handlers would
    // pile up with every show and run while the screen is hidden.
    UIManager::Navigation().OnGoBack.Add(this, [this] { _interstitialsControl->HandleNavigationManagerGoBack(); });
    AppManagers::Profiles().Current->Stats->OnChanged.Add(this, &MainMenuSlice::RefreshHighscore);
    AppManagers::Profiles().OnProfileMerged.Add(this, &MainMenuSlice::RefreshUI);
    Ads::AdManager::Instance().OnAnyAdClosed.Add(this, &MainMenuSlice::OnAnyAdClosed);
    AppManagers::Popups().OnExternalPopupRequest.Add(this, &MainMenuSlice::OnExternalPopupReceived);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, &MainMenuSlice::RefreshItemMultipliers);
    RefreshUI();
}

void MainMenuSlice::UpdateContext() {
    BaseMainMenuSlice::UpdateContext();
    _rewardedAdWatchingControl->RefreshDailyVideo();
    _promotionsButtonWidget->ShowPromotions();
    RefreshHighscore(); // The language may have changed.
    if (AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook))
        _ftueSocialNotification->Owner().SetActive(_ftueSocialNotification->ShouldShow());
}

void MainMenuSlice::ViewFullyShown() {
    // Drops the views that led here, so that going back from the home screen does not reopen them.
    if (UIManager::Navigation().HasCurrentView())
        UIManager::Navigation().ClearNavigationHistory();
    ScheduleInterruption();
    BaseMainMenuSlice::ViewFullyShown();
}

void MainMenuSlice::PrepareHide() {
    BaseMainMenuSlice::PrepareHide();
    AppManagers::Profiles().Current->Stats->OnChanged.RemoveAll(this);
    Ads::AdManager::Instance().OnAnyAdClosed.RemoveAll(this);
    AppManagers::Popups().OnExternalPopupRequest.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    UIManager::Navigation().OnGoBack.RemoveAll(this);
    // Undoes the PrepareDailyVideo call made in RefreshUI.
    _rewardedAdWatchingControl->DismissDailyVideo();
}

// Also runs after a profile merge, when the highscore, the selected items and the eligible popups
// may all differ.
void MainMenuSlice::RefreshUI() {
    _huntsWidget->Refresh();
    RefreshHighscore();
    RefreshItemMultipliers();
    _promotionsButtonWidget->ShowPromotions();
    _rewardedAdWatchingControl->PrepareDailyVideo();
    EvaluatePopups();
}

void MainMenuSlice::RefreshItemMultipliers() {
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    if (_characterMultiplier)
        _characterMultiplier->SetItemMultipliers(profile.Characters->SelectedCharacter.Character,
                                                 TemporaryMultiplierType::Character);
    if (_boardMultiplier)
        _boardMultiplier->SetItemMultipliers(profile.Boards->SelectedBoard, TemporaryMultiplierType::Hoverboard);
}

void MainMenuSlice::RefreshHighscore() {
    _highscoreText->SetText(
        LocalizationExtensions::ToFormattedNumber(AppManagers::Profiles().Current->Stats->Highscore));
}

void MainMenuSlice::EvaluatePopups() {
    // Both placements are fetched in one call because Interrupt and OnAnyAdClosed take from the
    // same collection at different moments.
    _eligiblePopups = AppManagers::Popups().GetEligiblePopups(PopupPlacement::Pre | PopupPlacement::Post);
}

void MainMenuSlice::ScheduleInterruption() {
    // Keeps at most one interruption pending: an external popup request that arrives during the
    // two-frame wait starts the wait again instead of adding a second routine. The id may be 0 or
    // that of a finished routine.
    StopRoutine(_interstitialsNextFrameCheck);
    _interstitialsNextFrameCheck = StartRoutine(Interrupt());
    MainMenuAdWatchingControl::SetBackFromAdWatch(false);
}

Routine MainMenuSlice::Interrupt() {
    // Leaves time for views that are queued as this one appears.
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    // A reward on display uses up the turn, so neither a popup nor an ad opens over it.
    if (SystemProvider::Instance()->GetSystem<RewardViewSystem>()->IsDisplaying())
        co_return;
    // Each step runs only if the ones before it had nothing to show. With no pending codes and no
    // early popup, an interstitial is tried; if that shows, the rest waits for the ad's closing
    // event, and if not, OnAnyAdClosed is called directly.
    if (AppManagers::PromoCodes().HasPendingClaims())
        AppManagers::PromoCodes().ConsumePending();
    else if (!_eligiblePopups.TryOpenFirstOfPlacement(PopupPlacement::Pre) &&
             !_interstitialsControl->AttemptShowInterstitial())
        OnAnyAdClosed();
}

// Serves both as the handler for a closed ad and as the last step of Interrupt, so late popups get
// their chance with or without an ad. The button animation plays only when no popup opened.
void MainMenuSlice::OnAnyAdClosed() {
    if (!_eligiblePopups.TryOpenFirstOfPlacement(PopupPlacement::Post))
        _rewardedAdWatchingControl->PlayShowUpAnimation();
}

void MainMenuSlice::OnExternalPopupReceived() {
    // Gathered anew first, since the routine looks only at the stored collection and would miss a
    // popup that has just become eligible.
    EvaluatePopups();
    ScheduleInterruption();
}

VORN_REFLECT(MainMenuSlice, BaseMainMenuSlice) {
    FIELDS(_highscoreText, _promotionsButtonWidget, _huntsWidget, _rewardedAdWatchingControl, _interstitialsControl,
           _characterMultiplier, _boardMultiplier, _ftueSocialNotification);
}

} // namespace VORN::Tarnox
