/*
 * Runs the end screen from show to hide. PrepareShow sets up buttons, panels, character and
 * labels, then fills a feedback queue with the ad, high score, missions, lootbox and count-up
 * steps; input stays blocked until the queue is done. The buttons offered depend on the game
 * data's end run group and the current challenge, and _leave holds the way out that they share
 * with the back key. A play click passes the trial popup, the challenge checks and a possible ad
 * before PlayerStartedRun is raised. PrepareHide removes the button handlers and the character
 * that a show adds.
 */
#include "runner/flow/screens/EndRunSlice.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "meta/ads/controls/EndRunInterstitialsControl.h"
#include "meta/ads/controls/InterstitialUIFeedback.h"
#include "meta/base/WorldTourStateInfo.h"
#include "meta/base/home/UIViewController.h"
#include "meta/base/popups/BuyTrialItemData.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengePopupStateInfo.h"
#include "meta/challenges/ChallengeStateInfo.h"
#include "meta/challenges/SelectCrewStateInfo.h"
#include "meta/challenges/TravelingStateInfo.h"
#include "meta/challenges/widgets/ChallengeHeaderWidget.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/multipliers/FlyingScoreMultiplierUIFeedback.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/rewards/ShowLootboxViewUIFeedback.h"
#include "meta/social/ConnectSocialProviderWidget.h"
#include "meta/store/promotions/EndRunBanner.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/channels/LegacyEventLibrary.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/flow/screens/EndRunSequenceUIFeedback.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/world/themes/ThemeSystem.h"
#include "services/ads/AdManager.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/dialogs/ShowViewWithCallbackUIFeedback.h"
#include "ui/dialogs/StateInfoWithCallbacks.h"
#include "ui/navigation/AnalyticsNavigationContext.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

// Two values matter here: one reduces the screen to its continue button, the other puts an
// interstitial before the next run. Any other value gives the full set of buttons and no ad in
// ReRun.
int EndRunGroup() {
    return GameDataManager::Instance().General()->EndRunGroup;
}

} // namespace

void EndRunSlice::PrepareShow() {
    TabbedSlice::PrepareShow();
    UpdateControls();
    _lowerBanner->Initialize(true);
    ShowCharacter();
    RefreshFacebookWidget();
    _leaderboardsTab->RefreshPanel(); // The run just ended may have moved the player up.
    _topRunTab->RefreshPanel();
    // Fetched before the queue starts, because HandleFeedbackDone opens a popup from this set when
    // the queue ends.
    _eligiblePopups = AppManagers::Popups().GetEligiblePopups(PopupPlacement::EndRun);
    if (const auto challenge = AppManagers::Challenges().GetCurrentChallenge()) {
        _challengeHeaderWidget->Initialize(challenge);
        _challengeHeaderWidget->UpdateVisuals(true);
    }
    _endRunSequence->Init();
    // Comes last: it may play the count or skip to its end at once, and both need the labels and
    // progress widget that Init has prepared.
    ProcessFeedback();
}

// Refreshes panels only. UpdateControls is not called again, since Offer adds click handlers that
// stay until PrepareHide and a second pass would add them twice.
void EndRunSlice::UpdateContext() {
    TabbedSlice::UpdateContext();
    _lowerBanner->Refresh();
    RefreshFacebookWidget();
    _topRunTab->RefreshPanel();
    _leaderboardsTab->RefreshPanel();
}

void EndRunSlice::ViewFullyShown() {
    // The run's own screens below (the run, its pause and revive) lead nowhere once it has ended: a go-back spent by
    // a screen over this one must find this one last, as its own buttons never go back to them.
    if (UIManager::Navigation().HasCurrentView())
        UIManager::Navigation().ClearNavigationHistory();
    TabbedSlice::ViewFullyShown();
}

void EndRunSlice::PrepareHide() {
    TabbedSlice::PrepareHide();
    _leaderboardsTab->ClearNotification();
    // Covers the buttons that were not offered too, so the next show starts without handlers,
    // whichever layout it picks.
    for (const Ref<VORNButton>& button : Buttons())
        button->OnClick.RemoveAll(this);
    // ReRun may still be waiting for an ad to close. Without this, a close after the screen is
    // hidden would raise PlayerStartedRun.
    Ads::AdManager::Instance().OnAnyAdClosed.RemoveAll(this);
    // The load request is dropped before the object it belongs to is destroyed. ShowCharacter
    // makes a new character on the next show.
    _menuCharacter->CleanLoadRequest();
    Destroy(&_menuCharacter->Owner());
    _endRunSequence->KillSequence();
}

// Lists each button that UpdateControls may show. A new button belongs here as well, or it would
// not be hidden before the choice and would keep its handler after PrepareHide.
std::array<Ref<VORNButton>, 7> EndRunSlice::Buttons() const {
    return {_homeButton,          _playButton,          _boostsButton,          _continueButton,
            _visitCityHomeButton, _visitCityPlayButton, _visitCityExpiredButton};
}

// Does nothing while no way out has been chosen.
void EndRunSlice::HandleBackKey() {
    if (_leave)
        (this->*_leave)();
}

// Shows the button and hooks its click in one step. It relies on UpdateControls having hidden all
// buttons, so that those not offered stay hidden.
void EndRunSlice::Offer(VORNButton& button, Handler onClick) {
    button.Owner().SetActive(true);
    button.OnClick.Add(this, onClick);
}

void EndRunSlice::UpdateControls() {
    for (const Ref<VORNButton>& button : Buttons())
        button->Owner().SetActive(false);

    const auto challenge = AppManagers::Challenges().GetCurrentChallenge();
    // Leaving a challenge run means travelling to another city, and leaving a normal run means
    // going home. The continue button, the home buttons and the back key all use this choice.
    _leave = challenge ? &EndRunSlice::HandleTryToTravel : &EndRunSlice::QuitButton_OnClicked;
    const bool onlyContinue = EndRunGroup() == GeneralData::EndRunGroupContinue;
    // The one case without a back key is the continue layout after a normal run.
    if (challenge || !onlyContinue)
        ListenToBackKey([this] { HandleBackKey(); });
    // Only a challenge run in the continue layout skips this, and there both objects keep the
    // state they had.
    if (!challenge || !onlyContinue) {
        _challengeHeaderWidget->Owner().SetActive(challenge != nullptr);
        _groupLeaderboardRoot->SetActive(!challenge);
    }
    if (_stageRoot) {
        Vec2 position = _stageRoot->AnchoredPosition();
        // Remembers the first x, because later shows may find the 0 written below. Placed at 240,
        // the stage moves to 0 while the leaderboard is hidden and returns to 240 when it is back;
        // reading the position afresh would leave it at 0.
        if (!_stageBesideX)
            _stageBesideX = position.x;
        // Depends on the leaderboard's active state, so it must come after the block that sets it.
        position.x = _groupLeaderboardRoot->ActiveSelf() ? *_stageBesideX : 0.0F;
        _stageRoot->SetAnchoredPosition(position);
    }
    if (onlyContinue)
        return Offer(*_continueButton, _leave);

    Offer(*_boostsButton, &EndRunSlice::BoosterButton_OnClicked);
    Offer(challenge ? *_visitCityHomeButton : *_homeButton, _leave);
    if (challenge)
        ShowChallengePlayButton(challenge);
    else
        Offer(*_playButton, &EndRunSlice::PlayButton_OnClicked);
}

// Shows one of three buttons: the normal play button when no timed access is involved, the city
// play button with the time left while access is granted, or the expired button.
void EndRunSlice::ShowChallengePlayButton(const Shared<ChallengeInstanceData>& challenge) {
    const ChallengeManager& challenges = AppManagers::Challenges();
    // A challenge without a target city is taken to belong to the current theme's city.
    const std::string city =
        challenge->TargetCity.empty() ? ThemeSystem::Instance().CurrentCity() : challenge->TargetCity;
    // Only a city challenge is found by its city; the daily challenge, played in the featured city ("default"), has
    // an access of its own, else its play button would read as expired all day.
    const AccessState access = challenge->Kind == ChallengeKind::City ? challenges.GetAccessState(*challenge, city)
                                                                      : challenges.GetAccessState(*challenge);
    // Disabled and gated challenges keep a working play button as well: if the challenge has
    // required items, its click leads to TryOpenChallengeView, which explains the state in a
    // popup.
    if (access == AccessState::FreeAccess || access == AccessState::Disabled || access == AccessState::Gated) {
        Offer(*_playButton, &EndRunSlice::PlayButton_OnClicked);
    } else if (challenges.IsAccessGranted(*challenge)) {
        Offer(*_visitCityPlayButton, &EndRunSlice::PlayButton_OnClicked);
        // The time left of the challenge played, which need not be the first of its city.
        _travelTimeLeftText->SetText([played = std::weak_ptr<ChallengeInstanceData>(challenge)] {
            const std::shared_ptr<ChallengeInstanceData> instance = played.lock();
            return UIHelper::FormatTime(instance ? AppManagers::Challenges().GetTimeLeftInChallenge(*instance) : 0);
        });
    } else {
        // Activated directly and not through Offer, so it gets no click handler here.
        _visitCityExpiredButton->Owner().SetActive(true);
        _travelTimeExpiredText->SetText([] { return UIHelper::FormatTime(0); });
    }
}

void EndRunSlice::ShowCharacter() {
    // Taken from the run's data, so the screen shows the character that ran, whatever is selected
    // now.
    const CharacterOutfitIdentifier& runner = AppManagers::CoreRunner().RunSessionData.CharacterInRun;
    _menuCharacter = Instantiate(_menuCharacterTemplate, _menuCharacterRoot.Get());
    _menuCharacter->AssignEyeFocusPoint(_characterEyeFocusPoint);
    _menuCharacter->Owner().SetActive(false);
    _menuCharacter->SetUseUnlockOutfitIdles(true);
    _menuCharacter->EnableFallback = true;
    _menuCharacter->LoadAndShowCharacter(runner.Character, runner.Outfit, OutfitVisualMode::Idle, true);
    // The stars show during a character event, or when this character adds to the score
    // multiplier.
    _menuCharacter->SetStarParticlesActive(
        _characterEventActive || AppManagers::ScoreMultiplier().GetCharacterTotalMultiplierValue(runner.Character) > 0);
}

void EndRunSlice::RefreshFacebookWidget() {
    // The state is refreshed before it is read below; the widget then stays visible only for a
    // player who is not connected.
    _facebookWidget->RefreshState();
    _facebookWidget->Owner().SetActive(_facebookWidget->ConnectionStatus() == SocialConnectionStatus::NotConnected);
}

// Rebuilds the queue for this show. The steps run in the order they are added, with the count-up
// last.
void EndRunSlice::ProcessFeedback() {
    CoreRunnerManager& runner = AppManagers::CoreRunner();
    // Steps left from an earlier show would finish this one.
    _feedbackQueue.OnDone.RemoveAll(this);
    // The handler is removed above before the queue is emptied, so clearing old steps cannot end
    // this show's feedback.
    _feedbackQueue.Clear();
    _feedbackQueue.OnDone.Add(this, &EndRunSlice::HandleFeedbackDone);
    // Clears the mark that ReRun set when the player last started a run from this screen.
    _interstitialControl->SetRequestedReRun(false);

    _feedbackQueue.Enqueue(New<InterstitialUIFeedback>(_interstitialControl));
    if (runner.RunSessionData.IsNewHighScore) {
        // The flag is used up here, so coming back to the screen for the same run does not
        // announce the high score again.
        runner.RunSessionData.ResetNewHighscore();
        _feedbackQueue.Enqueue(
            New<ShowViewWithCallbackUIFeedback>(New<StateInfoWithCallbacks>(), ViewConfigIds::UiNewHighScoreView));
    }
    QueueMissionsFeedback();
    _feedbackQueue.Enqueue(New<ShowLootboxViewUIFeedback>());
    // Once the count has played to its end for this run, the final numbers are written right away
    // and no step is queued.
    if (runner.RunScoringShown())
        _endRunSequence->SkipToEnd();
    else
        _feedbackQueue.Enqueue(New<EndRunSequenceUIFeedback>(_endRunSequence));

    // Blocks before Execute. If the queue finished inside that call, HandleFeedbackDone would lift
    // the block first, and blocking afterwards would leave the screen locked.
    _inputBlocker->SetActive(true);
    _feedbackQueue.Execute();
}

void EndRunSlice::QueueMissionsFeedback() {
    const MissionsManager& missions = AppManagers::Missions();
    if (!missions.IsActiveSetClaimable())
        return;
    _feedbackQueue.Enqueue(
        New<ShowViewWithCallbackUIFeedback>(New<StateInfoWithCallbacks>(), ViewConfigIds::UiMissionsOverlayView));
    // The flying multiplier appears only while there is room to grow. With a maximum of 30, set
    // index 28 still passes (28 < 29) and index 29 does not.
    if (missions.CurrentMissionSetIndex() < AppManagers::ScoreMultiplier().MaxMissionMultiplier() - 1)
        _feedbackQueue.Enqueue(
            New<FlyingScoreMultiplierUIFeedback>(ScoreMultiplierType::PermanentMissionSetMultiplier, 1));
}

void EndRunSlice::HandleFeedbackDone() {
    // The popup is tried while input is still blocked, so no click can slip in between the last
    // step and the popup.
    _eligiblePopups.TryOpenFirstOfPlacement(PopupPlacement::EndRun);
    _inputBlocker->SetActive(false);
}

void EndRunSlice::QuitButton_OnClicked() {
    if (!CanLeave())
        return;
    // The save point is requested before the home screen replaces this one.
    AppManagers::Profiles().ExecuteRemoteSavePoint();
    UIViewController::EnterHomeScreen();
}

void EndRunSlice::BoosterButton_OnClicked() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiBoostsPopupView);
}

void EndRunSlice::HandleTryToTravel() {
    if (!CanLeave())
        return;
    const auto travel = New<TravelingStateInfo>();
    travel->TargetCityID = ThemeSystem::Instance().GetFeaturedOrBuiltInCityID();
    // Without a city to go to, the click has no effect and the player stays here.
    if (travel->TargetCityID.empty())
        return;
    travel->Origin = New<WorldTourStateInfo>();
    // Handed over as a callback, not called here: the challenge is disabled only once the city has
    // loaded, and stays current if loading fails.
    travel->OnLoadCitySuccess = {&AppManagers::Challenges(), &ChallengeManager::DisableCurrentChallenge};
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiCityLoadingView, travel);
}

void EndRunSlice::PlayButton_OnClicked() {
    // The trial popup comes first and gets ReRun as its way on, so this click must stop here when
    // the popup is shown.
    if (AppManagers::Popups().TryShowSpecific(PopupType::BuyTrialItems, PopupPlacement::EndRun,
                                              BuyTrialItemData{{this, &EndRunSlice::ReRun}}))
        return;
    if (const auto challenge = AppManagers::Challenges().GetCurrentChallenge();
        !challenge || !TryOpenChallengeView(*challenge))
        StartRun();
}

// Returns true when a view has been queued, and the caller must then not start the run itself. A
// challenge without required items returns false and is played directly.
bool EndRunSlice::TryOpenChallengeView(const ChallengeInstanceData& challenge) {
    if (!challenge.Requirements || !challenge.Requirements->HasRequiredItems())
        return false;

    NavigationManager& navigation = UIManager::Navigation();
    const AccessState access = AppManagers::Challenges().GetAccessState(challenge);
    // Checked before the access state, so a completed and claimed challenge shows its completed
    // popup even if it is also disabled or gated.
    if (challenge.IsCompleteAndClaimed()) {
        const auto info = New<ChallengePopupStateInfo>();
        info->ChallengeId = challenge.ChallengeID;
        info->PreviousViewId = ViewConfigIds::UiEndRunView;
        navigation.QueueNavigation(ViewConfigIds::UiChallengeCompletedPopupView, info);
    } else if (access == AccessState::Disabled || access == AccessState::Gated) {
        // There may be no related challenge, in which case a null pointer is passed on. The shared
        // pointer keeps a found one alive during the call to From.
        const auto related = AppManagers::Challenges().GetChallenge(challenge.RelatedChallenge);
        const auto info = ChallengeStateInfo::From(challenge, related.get(), false);
        navigation.QueueNavigation(
            AnalyticsNavigationContext::Build(ViewConfigIds::UiGenericChallengePopupView, challenge.ChallengeID, info));
    } else {
        const auto info = New<SelectCrewStateInfo>();
        info->Characters = challenge.Requirements->GetRequiredCharacters();
        info->Boards = challenge.Requirements->GetRequiredHoverboards();
        info->ChallengeId = challenge.ChallengeID;
        info->Requirements = challenge.Requirements;
        info->UIData = AppManagers::Challenges().GetChallengeUIData(challenge.ChallengeID);
        // The run is started from the crew popup through this callback, not when this method
        // returns.
        info->HandleTravel = {this, &EndRunSlice::StartRun};
        navigation.QueueNavigation(ViewConfigIds::UiSelectCrewPopupView, info);
    }
    return true;
}

// Hands ReRun to WhenRunnerIsLoaded instead of calling it, since ReRun can raise the start event
// immediately.
void EndRunSlice::StartRun() {
    WhenRunnerIsLoaded(*this, {this, &EndRunSlice::ReRun});
}

void EndRunSlice::ReRun() {
    _interstitialControl->SetRequestedReRun(true);
    // Other groups never attempt the ad, because the first condition stops the check. If an ad is
    // shown, the run starts when it closes; if none can be shown, it starts at once.
    if (EndRunGroup() == GeneralData::EndRunGroupReRunInterstitial && _interstitialControl->AttemptShowInterstitial())
        Ads::AdManager::Instance().OnAnyAdClosed.Add(this, &EndRunSlice::RaiseStartedRun);
    else
        RaiseStartedRun();
}

void EndRunSlice::RaiseStartedRun() {
    // Unhooks first, so a later ad closing does not start another run. On the path without an ad
    // there is nothing to remove.
    Ads::AdManager::Instance().OnAnyAdClosed.RemoveAll(this);
    _eventLibrary->PlayerStartedRun->Raise();
}

// State that the code fills during a show, such as _menuCharacter, _leave, _stageBesideX and
// _eligiblePopups, is not listed. Of the fields listed, _stageRoot may be unset, and
// UpdateControls checks for that.
VORN_REFLECT(EndRunSlice, TabbedSlice) {
    FIELDS(_endRunSequence, _interstitialControl, _menuCharacterTemplate, _menuCharacterRoot, _characterEyeFocusPoint,
           _facebookWidget, _lowerBanner, _topRunTab, _leaderboardsTab, _groupLeaderboardRoot, _stageRoot,
           _inputBlocker, _challengeHeaderWidget, _characterEventActive);
    FIELDS(_homeButton, _playButton, _boostsButton, _continueButton, _visitCityHomeButton, _visitCityPlayButton,
           _visitCityExpiredButton, _travelTimeLeftText, _travelTimeExpiredText);
}

} // namespace VORN::Tarnox
