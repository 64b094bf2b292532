/*
 * Keeps the run's labels, power indicators and pause button in step with the session. OnEnable
 * subscribes to coins, points and the indicators, and OnDisable takes those subscriptions off;
 * PrepareShow refreshes the whole screen and adds the event library listeners that PrepareHide
 * removes. The last shown coins and points are remembered, so an unchanged number costs no text
 * update. The challenge banner is initialized in OnEnable and played from PrepareShow, so it shows
 * only if the former has run first.
 */
#include "runner/flow/hud/GameScreen.h"

#include "core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/environments/EnvironmentHandler.h"
#include "foundation/utilities/StringBuilderExtensions.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/widgets/ChallengeHeaderWidget.h"
#include "meta/events/SeasonTokenDisplayWidget.h"
#include "meta/events/missions/MissionsManager.h"
#include "platform/Preferences.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "runner/flow/hud/BoosterPanel.h"
#include "runner/flow/hud/ChallengeObjectiveBanner.h"
#include "runner/flow/hud/PowerupIndicator.h"
#include "runner/powers/revive/ReviveSystem.h"
#include "runner/powers/score/ScoreMultiplierEffects.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "ui/text/TextAutoSizeHelper.h"

namespace VORN::Tarnox {
namespace {

RunSessionData& Run() {
    return AppManagers::CoreRunner().RunSessionData;
}

} // namespace

void GameScreen::OnCreate() {
    Slice::OnCreate();
    if (_powerupBasePos)
        _basePosition = _powerupBasePos->AnchoredPosition();
    // HandleIndicatorShown lists an indicator at most once, so this capacity is enough and showing
    // one during a run does not reallocate.
    _activeIndicators.reserve(_powerupIndicators.size());
    AppManagers::Missions().OnMissionSetClaimable.Add(this, &GameScreen::UpdatePauseButtonState);
}

void GameScreen::OnEnable() {
    for (const Ref<PowerupIndicator>& indicator : _powerupIndicators) {
        indicator->Initialize();
        indicator->Shown.Add(this, &GameScreen::HandleIndicatorShown);
        indicator->Hidden.Add(this, &GameScreen::HandleIndicatorHidden);
        // An indicator that was shown before the subscription has already raised its event, so it
        // is placed by hand.
        if (indicator->IsShown)
            HandleIndicatorShown(indicator);
    }
    Run().Coins.Current.OnChanged.Add(this, &GameScreen::RefreshCoins);
    Run().Points.Current.OnChanged.Add(this, &GameScreen::RefreshScore);
    _challengeObjectiveBanner->Initialize(AppManagers::Challenges().GetCurrentChallenge());
    _challengeHeaderWidget->Initialize(AppManagers::Challenges().GetCurrentChallenge());
}

void GameScreen::OnDisable() {
    for (const Ref<PowerupIndicator>& indicator : _powerupIndicators) {
        indicator->Shown.RemoveAll(this);
        indicator->Hidden.RemoveAll(this);
    }
    Run().Coins.Current.OnChanged.RemoveAll(this);
    Run().Points.Current.OnChanged.RemoveAll(this);
    _lastCoinPickup = _lastPointsEarned = -1;
}

void GameScreen::PrepareShow() {
    Slice::PrepareShow();
    // No count of 0 or more equals -1, so the two refreshes below write their labels even if the
    // number is the same as at the last showing.
    _lastCoinPickup = _lastPointsEarned = -1;
    _scoreMultiplierEffects->Initialize();
    _boosterPanel->Prepare();
    RefreshCoins();
    RefreshScore();
    _seasonTokenDisplay->UpdateSeasonHuntDisplay(false);
    Build::EnvironmentHandler::RequestClientEnvironment({this, &GameScreen::RefreshDebugGroup});
    UpdatePauseButtonState();

    // The fallback goes in first, because PickMilestoneWidget overwrites it only on a match.
    // UpdateVisuals comes last, because it hides whichever ticker was picked.
    _challengeObjectiveBanner->MilestoneWidget = _challengeMilestoneWidget;
    _challengeObjectiveBanner->PickMilestoneWidget(_challengeMilestoneWidgets);
    _challengeObjectiveBanner->UpdateVisuals(!SystemProvider::Instance()->GetSystem<ReviveSystem>()->HasRevived &&
                                             !Run().PausedRunOnce);
    _eventLibrary->SeasonTokenPickedUp->AddListener(this,
                                                    [this] { _seasonTokenDisplay->UpdateSeasonHuntDisplay(true); });
    _eventLibrary->CharacterDied->AddListener(this, [this] { _pauseButton->SetActive(false); });
}

void GameScreen::UpdateContext() {
    Slice::UpdateContext();
    UpdatePauseButtonState();
}

void GameScreen::PrepareHide() {
    Slice::PrepareHide();
    _eventLibrary->SeasonTokenPickedUp->RemoveListeners(this);
    _eventLibrary->CharacterDied->RemoveListeners(this);
    _pauseButtonTween.Kill();
    AppManagers::Missions().OnMissionSetClaimable.RemoveAll(this);
}

void GameScreen::PauseButtonClicked() {
    _eventLibrary->PlayerPausedRun->Raise();
}

void GameScreen::RefreshCoins() {
    // The exchange stores the new number and returns the old one, so comparing and remembering are
    // one step: after -1, a count of 0 writes the label, and a second call with 0 does nothing.
    if (const int coins = Run().Coins.Current.Value(); coins != std::exchange(_lastCoinPickup, coins))
        _coinsText->SetText(StringBuilderExtensions::CleanAndConcat(_stringBuilder, coins));
}

void GameScreen::RefreshScore() {
    if (const int points = Run().Points.Current.Value(); points != std::exchange(_lastPointsEarned, points))
        _autoSizedScoreText->SetRapidNumberText(
            StringBuilderExtensions::CleanAndConcat(_stringBuilder, points, ScoreDigits));
}

void GameScreen::RefreshDebugGroup(const Shared<Build::ClientEnvironment>& environment) {
    // Both the environment and the local preference have to allow the group; a preference that was
    // never set counts as 1, so it allows it.
    _debugGroup->SetActive(environment->ShowDebugLabels && Platform::Preferences::GetInt("showChunkInfo", 1) != 0);
}

// Starts from an active, fully opaque button each time, and fades it only when a mission set can
// be claimed. With the default times it stays opaque for 0.3 s and is gone after 0.8 s.
void GameScreen::UpdatePauseButtonState() {
    _pauseButtonCanvas->Alpha = 1;
    _pauseButton->SetActive(true);
    if (!AppManagers::Missions().IsActiveSetClaimable())
        return;
    // It only fades, and still takes a press.
    _pauseButtonTween.Kill();
    _pauseButtonTween =
        Tween::Value(*this, 1.0f, 0.0f, _fadeDuration, [this](float alpha) { _pauseButtonCanvas->Alpha = alpha; })
            .SetDelay(_fadeDelay)
            .SetUnscaled();
}

void GameScreen::HandleIndicatorShown(Ref<PowerupIndicator> indicator) {
    if (std::ranges::count(_activeIndicators, indicator) == 0)
        _activeIndicators.push_back(indicator);
    // Sorted even if the indicator was already listed, since its fill may have changed since it
    // was placed.
    SortActivePowerupIndicators();
}

void GameScreen::HandleIndicatorHidden(Ref<PowerupIndicator> indicator) {
    // If nothing was erased, no place has changed and the others can stay where they are.
    if (std::erase(_activeIndicators, indicator) > 0)
        SortActivePowerupIndicators();
}

// Runs when an indicator is shown or hidden, not while the bars drain, so the places hold still in
// between. Indicators with equal fill may come out in either order.
void GameScreen::SortActivePowerupIndicators() {
    std::ranges::sort(_activeIndicators, std::greater(), &PowerupIndicator::FillDegree);
    for (int place = 0; const Ref<PowerupIndicator>& indicator : _activeIndicators) {
        // Places 0, 1, 2 and 3 become cells (0, 0), (1, 0), (0, 1) and (1, 1); with the default
        // offsets the fourth indicator sits at the base position plus (646, 220).
        const Vec2 cell(place % 2, place / 2);
        indicator->SetPosition(_basePosition + cell * Vec2(_powerupsOffsetX, _powerupsOffsetY));
        ++place;
    }
}

VORN_REFLECT(GameScreen, Slice) {
    FIELDS(_boosterPanel, _scoreMultiplierEffects, _coinsText, _pauseButton, _pauseButtonCanvas, _fadeDuration,
           _fadeDelay, _autoSizedScoreText, _powerupIndicators, _powerupsOffsetX, _powerupsOffsetY, _powerupBasePos,
           _seasonTokenDisplay, _challengeObjectiveBanner, _challengeHeaderWidget, _challengeMilestoneWidget,
           _challengeMilestoneWidgets, _debugGroup);
    METHOD(PauseButtonClicked);
}

} // namespace VORN::Tarnox
