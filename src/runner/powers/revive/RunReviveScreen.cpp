/*
 * Counts down an offer to revive and turns the player's answer into keys spent, an ad watched or
 * the end of the run. PrepareShow takes the payload, sets the times and hooks the button and
 * wallet listeners that PrepareHide removes; in between, Update drives the countdown. Ad events
 * pass through the handlers here, and a watched ad reaches the subclass, which decides when to
 * call BeginRevive. The flags for a pause, an awaited ad, a running ad and a key purchase keep
 * these answers from overlapping. RecordChoice hands each outcome to the subclass for reporting.
 */
#include "runner/powers/revive/RunReviveScreen.h"

#include "content/gamedata/GameDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/widgets/ChallengeHeaderWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/WalletModel.h"
#include "records/run/RunConfigurationData.h"
#include "runner/powers/revive/BaseReviveHintDisplay.h"
#include "runner/powers/revive/ReviveSystem.h"
#include "runner/session/CoreRunnerManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

template <class T>
T& System() {
    // The result is dereferenced unchecked, so T has to be registered with the provider before
    // this is called.
    return *SystemProvider::Instance()->GetSystem<T>();
}

WalletModel& Wallet() {
    return *AppManagers::Profiles().Current->Wallet;
}

} // namespace

// Defined here because the struct's header only forward-declares the bonus type. No bonus counts
// as no multiple rewards.
bool RunReviveStateInfo::HasMultipleRewards() const {
    return Bonus && Bonus->HasMultipleRewards();
}

void RunReviveScreen::PrepareShow() {
    Slice::PrepareShow();
    _reviveSystem = SystemProvider::Instance()->GetSystem<ReviveSystem>();
    _stateInfo = Payload<RunReviveStateInfo>();
    if (!_stateInfo) {
        // Opened on its own, as by a tool: both revives are on offer, at today's price.
        _stateInfo = New<RunReviveStateInfo>();
        _stateInfo->ReviveForKeys = _stateInfo->ReviveForAds = true;
        _stateInfo->CurrentKeys = AppManagers::CoreRunner().GetAvailableKeysForUse();
        _stateInfo->KeyCost = _reviveSystem->ReviveCost();
        _stateInfo->Bonus = _reviveSystem->ActiveBonus();
    }
    _activeBonus = _stateInfo->Bonus;
    _outsideClickTime = _autoDismissTime = 0;
    _revived = _countdownPaused = _waitingForAdReward = _dismissed = false;
    _adUnderWay = _adStartRaised = _buyingKeys = _countdownDisabled = false;
    // Back from the reward screens of keys bought for this very offer: it revives as the player asked.
    _countdownPaused = _reviveAfterRewardViews && _reviveAfterRewardViews == _stateInfo;

    ListenToBackKey([this] { HandleOutsideClick(); });
    _outsideHitBox->OnClick.Add(this, &RunReviveScreen::HandleOutsideClick);
    _timerImage->SetFillAmount(1);
    for (const Ref<SceneObject>& timer : _timerSceneObjects)
        timer->SetActive(true);
    const ReviveCostsData& costs = *GameDataManager::Instance().RunConfiguration()->ReviveCosts;
    // Defaults that OfferAd replaces with the bonus's own times, so they have to be set before it
    // runs.
    _timeToAutoDismiss = costs.ReviveTime;
    _delayForUserDismiss = costs.MinTimeToDismiss;

    _keysButton->SetActive(_stateInfo->ReviveForKeys);
    _keyCountText->SetText(std::to_string(_stateInfo->CurrentKeys));
    _useKeysButtonText->SetText(std::to_string(_stateInfo->KeyCost));
    // The event's arguments are ignored: the count shown covers the run's keys as well as the
    // wallet's, so it is read afresh.
    Wallet().OnCurrencyUpdated.Add(this, [this](const auto&...) { RefreshKeyCount(); });
    if (_stateInfo->ReviveForAds) {
        OfferAd();
    } else {
        SetNoActiveBonus();
        SetNoActiveAds();
        _adStatusButton->Hide();
        if (!_stateInfo->ReviveForKeys)
            SetNoKeyRevive();
    }
    ShowHint();

    _choiceInfo = {};
    _choiceInfo.KeyReviveOffered = _stateInfo->ReviveForKeys;
    _choiceInfo.AdReviveOffered = _stateInfo->ReviveForAds;
    _choiceInfo.BonusReviveOffered = HasBonus();

    if (_challengeHeader) {
        // The default challenge counts in every run; only one that the player chose to play is named here.
        const Shared<ChallengeInstanceData> challenge = AppManagers::Challenges().GetCurrentChallenge();
        const bool named = challenge && !challenge->Default;
        _challengeHeader->Owner().SetActive(named);
        if (named) {
            _challengeHeader->Initialize(challenge);
            _challengeHeader->UpdateVisuals(true);
        }
    }
}

bool RunReviveScreen::HasBonus() const {
    return _activeBonus && _activeBonus->HasBonus();
}

void RunReviveScreen::OfferAd() {
    AdsButtonWidget& button = *_adStatusButton;
    button.Initialize(AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::ReviveWithAdsID),
                      Ads::RequestType::Single);
    // Pauses from the tap on, not from the ad's start, so that the offer cannot run out while the
    // ad is loading.
    button.OnAdRequestedManually.Add(this, [this] {
        _adStatusButton->SetReviveBonusItemsUnlocked(_reviveSystem->BonusItemsUnlockedByAds());
        _countdownPaused = _waitingForAdReward = true;
    });
    // The button may drop a tap, as when the connection goes; the screen must not wait for ever then.
    button.OnStateChanged.Add(this, [this](AdVisualState state) {
        // The order of the tests matters. Inactive leaves the flag set, so the wait goes on;
        // another state clears it and lets the countdown resume. Once the ad has started,
        // HandleAdStarted has already cleared the flag, and the pause stays.
        if (state != AdVisualState::Inactive && std::exchange(_waitingForAdReward, false) && !_adUnderWay && !_revived)
            _countdownPaused = false;
    });
    button.OnAdStarted.Add(this, &RunReviveScreen::HandleAdStarted);
    button.OnWatchedAdSuccess.Add(this, &RunReviveScreen::HandleAdWatched);
    button.OnWatchedAdFailure.Add(this, &RunReviveScreen::HandleAdFailure);
    button.OnAdRequestFailure.Add(this, &RunReviveScreen::HandleAdFailure);

    if (HasBonus()) {
        _timeToAutoDismiss = _activeBonus->ReviveTimeoutOverride();
        _delayForUserDismiss = _activeBonus->ReviveDelayBeforeInputOverride();
        SetupBonusInformation();
        // The id is kept so that PrepareHide can stop the routine before it animates a hidden
        // screen.
        _waitToPlayBonusRoutine = StartRoutine(PlayBonusAnimation());
    } else {
        SetNoActiveBonus();
    }
    if (!_stateInfo->ReviveForKeys)
        SetNoKeyRevive();
}

Routine RunReviveScreen::PlayBonusAnimation() {
    // A hint gets its time alone first, but no longer than the configured revive time: with a
    // delay of 0.65 and a revive time of 0.5, the wait is 0.5. Without a hint there is no wait.
    const float delay =
        _reviveSystem->HasMilestoneHint()
            ? std::min(_bonusAnimationDelay, GameDataManager::Instance().RunConfiguration()->ReviveCosts->ReviveTime)
            : 0.0f;
    if (delay > 0)
        co_await WaitRealSeconds{delay};
    OnBonusAnimationPlay();
    for (const Ref<UIAnimation>& animation : _bonusAnimations)
        animation->Play();
}

void RunReviveScreen::ShowHint() {
    if (_reviveHintDisplay)
        _reviveHintDisplay->SetActive(false);
    _defaultHeadlineRoot->Clean(); // An earlier showing may have put its own text there.
    _defaultHeadlineRoot->UpdateText();
    const bool hasHint = _reviveSystem->HasMilestoneHint();
    // The hint and the default headline exclude each other; the hint's root follows the milestone
    // even when no display is set.
    _hintRoot->SetActive(hasHint);
    _defaultHeadlineRoot->Owner().SetActive(!hasHint);
    if (hasHint && _reviveHintDisplay) {
        _reviveHintDisplay->SetActive(true);
        _reviveHintDisplay->SetData(_reviveSystem->CurrentMilestoneProvider);
    }
}

void RunReviveScreen::StopListeningToAd() {
    AdsButtonWidget& button = *_adStatusButton;
    for (Event<>* event : {&button.OnAdRequestedManually, &button.OnAdStarted, &button.OnWatchedAdSuccess,
                           &button.OnWatchedAdFailure, &button.OnAdRequestFailure})
        event->RemoveAll(this);
    // Kept out of the loop because this event carries a state and so has another type than
    // Event<>.
    button.OnStateChanged.RemoveAll(this);
    _waitingForAdReward = false;
}

void RunReviveScreen::StartWatchAd() {
    _adStatusButton->FakeClick();
}

void RunReviveScreen::HandleAdStarted() {
    _waitingForAdReward = false;
    _adUnderWay = _countdownPaused = true;
    // On the screen with several rewards this holds only for the first ad; later ones pause the
    // countdown but leave the run's state alone.
    if (!ShouldRaiseAdEvents())
        return;
    _adStartRaised = true;
    _eventLibrary->PlayerStartedReviveAd->Raise();
}

void RunReviveScreen::HandleAdFailure() {
    _waitingForAdReward = _adUnderWay = false;
    // A failure after the first claimed reward ends here: nothing is reported, the countdown stays
    // stopped, and the player can try another ad or leave with what is unlocked.
    if (!ShouldRaiseAdEvents())
        return;
    // A request that failed never took the run to the ad's state; a failure raised there would stay pending and
    // throw the next ad out before it could revive.
    if (std::exchange(_adStartRaised, false))
        _eventLibrary->GameReviveAdWatchFailure->Raise();
    _countdownPaused = false;
    RecordChoice(HasBonus() ? GetBonusAdType() : ReviveChoiceType::Ad, false);
}

void RunReviveScreen::HandleAdWatched() {
    // Cleared before the subclass is told, since it may offer another ad, and HandleOutsideClick
    // ignores taps while an ad counts as under way. The pause is left on for the subclass to deal
    // with.
    _waitingForAdReward = _adUnderWay = _adStartRaised = false;
    OnAdWatchedSuccess();
}

void RunReviveScreen::BeginRevive() {
    // The last ad, the close button and a tap outside can all lead here, so a second call must not
    // count a second revive.
    if (_revived || _dismissed)
        return;
    _reviveSystem->OnRevivedWithAd();
    _eventLibrary->GameReviveAdWatchSuccess->Raise();
    _revived = _countdownPaused = true;
    RecordChoice(HasBonus() ? GetBonusAdType() : ReviveChoiceType::Ad, true);
}

void RunReviveScreen::PrepareHide() {
    Slice::PrepareHide();
    StopRoutine(_waitToPlayBonusRoutine);
    StopListeningToAd();
    _outsideHitBox->OnClick.RemoveAll(this);
    Wallet().OnCurrencyUpdated.RemoveAll(this);
    // A null offer makes Update, ReviveWithKeys and HandleOutsideClick do nothing.
    // _reviveAfterRewardViews is kept on purpose, so that showing the same offer again can finish
    // the revive.
    _stateInfo = nullptr;
    _activeBonus = nullptr;
    if (_reviveCountdownActive)
        _reviveCountdownActive->SetValue(false);
}

void RunReviveScreen::WaitForRewardViews() {
    // Holds the offer itself rather than a flag, so that a later death's offer is not mistaken for
    // the one the keys were bought for.
    _reviveAfterRewardViews = _stateInfo;
    _countdownPaused = true;
}

void RunReviveScreen::Update() {
    if (_reviveAfterRewardViews && _stateInfo && !System<RewardViewSystem>().IsDisplaying()) {
        // The pending revive is dropped even when the offer differs, so it is tried at most once.
        const bool same = std::exchange(_reviveAfterRewardViews, nullptr) == _stateInfo;
        if (same) {
            // ReviveWithKeys returns at once while the countdown is paused, so the pause has to be
            // lifted first.
            _countdownPaused = false;
            ReviveWithKeys();
        }
    }
    _outsideClickTime += Time::UnscaledDeltaTime();
    const bool counting = _stateInfo && !_countdownPaused && !_countdownDisabled && !_revived;
    // Written only on a change, not on each frame.
    if (_reviveCountdownActive && _reviveCountdownActive->Value() != counting)
        _reviveCountdownActive->SetValue(counting);
    if (!counting)
        return;
    // Drawn before this frame's time is added: with 4 of 5 seconds gone the fill is 0.2. The run
    // ends on the first counting frame that finds the time used up.
    _timerImage->SetFillAmount(1 - _autoDismissTime / _timeToAutoDismiss);
    if (_autoDismissTime >= _timeToAutoDismiss)
        return Dismiss();
    _autoDismissTime += Time::UnscaledDeltaTime();
}

void RunReviveScreen::RefreshKeyCount() const {
    _keyCountText->SetText(std::to_string(AppManagers::CoreRunner().GetAvailableKeysForUse()));
}

void RunReviveScreen::ReviveWithKeys() {
    // Taking the pause doubles as a lock: a second tap, or one during an ad, finds it already set
    // and pays nothing.
    if (!_stateInfo || std::exchange(_countdownPaused, true))
        return;
    CoreRunnerManager& coreRunner = AppManagers::CoreRunner();
    // Short of keys, the offer of the rest opens over this screen, and its close lets the countdown run on. It may
    // close at once, inside the payment.
    _buyingKeys = true;
    const PurchaseEventData paid = coreRunner.ConsumeKeys(
        _stateInfo->KeyCost,
        [&] {
            coreRunner.Pause(); // Saves the run's keys as they are now, so that a crash cannot give spent ones back.
            // The cost is read before the revive system hears of the revive, as that may change
            // it.
            coreRunner.ReviveWithKeys(_reviveSystem->ReviveCost());
            _reviveSystem->OnRevivedWithCurrency();
            _revived = true;
            RecordChoice(ReviveChoiceType::Key, true);
            _eventLibrary->PlayerStartedRevive->Raise();
        },
        {.Show = true, .Closed = {this, [this](bool bought) {
                                      // Unpaused first, so that a declined offer resumes the
                                      // countdown where it stood; after a purchase
                                      // WaitForRewardViews pauses it again.
                                      _countdownPaused = _buyingKeys = false;
                                      AppManagers::Shop().DismissShortfallOffer(false);
                                      if (bought)
                                          WaitForRewardViews();
                                  }}});
    // When keys are short, clearing the flag is left to the Closed handler. It may have run inside
    // the call already, which is why the flag is set before the payment and not after it.
    if (paid.Status != PurchaseStatus::InsufficientFunds)
        _buyingKeys = false;
}

void RunReviveScreen::HandleOutsideClick() {
    // _countdownPaused is not tested here, because it stays set once DisableCountdown has run, and
    // a tap must still be able to leave the screen then.
    if (!_stateInfo || _revived || _dismissed || _waitingForAdReward || _adUnderWay || _buyingKeys ||
        _outsideClickTime < _delayForUserDismiss)
        return;
    OnUserClickOutside();
}

void RunReviveScreen::Dismiss() {
    if (std::exchange(_dismissed, true))
        return;
    _countdownPaused = true;
    RecordChoice(ReviveChoiceType::None, false);
    // Detached before the channel is raised, so that a late ad result cannot unlock or revive
    // anything in a run that is ending.
    StopListeningToAd();
    _eventLibrary->PlayerQuitRun->Raise();
}

void RunReviveScreen::DisableCountdown() {
    // The pause alone would not last: a dropped tap on the next ad lifts it through
    // OnStateChanged. _countdownDisabled holds until the next PrepareShow, which also brings the
    // timer objects back.
    _countdownPaused = _countdownDisabled = true;
    for (const Ref<SceneObject>& timer : _timerSceneObjects)
        timer->SetActive(false);
}

void RunReviveScreen::ForceHeadlineNoHint(const std::string& text) {
    // The text is copied into the lambda, as the reference may not outlive this call. ShowHint
    // cleans it away at the next showing.
    _defaultHeadlineRoot->SetText([text] { return text; });
    _defaultHeadlineRoot->Owner().SetActive(true);
    _hintRoot->SetActive(false);
}

void RunReviveScreen::RecordChoice(ReviveChoiceType choice, bool revived) {
    // Only these two fields change between calls; what was on offer stays as PrepareShow recorded
    // it. One showing can report more than once, such as a failed ad followed by a revive with
    // keys.
    _choiceInfo.Choice = choice;
    _choiceInfo.Revived = revived;
    NotifyAnalytics(_choiceInfo);
}

VORN_REFLECT(RunReviveScreen, Slice) {
    // Scene references and the animation delay are listed; the offer, the flags and the elapsed
    // times belong to a showing and are left out.
    FIELDS(_timerSceneObjects, _timerImage, _useKeysButtonText, _keyCountText, _keysButton, _adStatusButton,
           _defaultHeadlineRoot, _outsideHitBox, _reviveHintDisplay, _hintRoot, _challengeHeader, _bonusAnimations,
           _bonusAnimationDelay, _reviveCountdownActive);
    METHODS(ReviveWithKeys, HandleOutsideClick, StartWatchAd);
}

} // namespace VORN::Tarnox
