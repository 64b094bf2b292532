/*
 * Drives the HUD's headstart and score booster buttons, with their glow, counters and
 * speedometers. Channels and the tutorial's end start the timers in BoosterSystem, and those
 * timers decide which buttons show. Update closes a button when its time is up or its booster can
 * do no more, and a press goes to BoosterSystem if the checks allow it. OnEnable and OnDisable
 * must mirror each other in what they add and remove.
 */
#include "runner/flow/hud/BoosterPanel.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/WalletModel.h"
#include "runner/flow/hud/Speedometer.h"
#include "runner/flow/tutorial/TutorialSystem.h"
#include "runner/powers/PowerSystem.h"
#include "runner/powers/boosters/BoosterSystem.h"
#include "runner/session/ActivePowerups.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"

namespace VORN::Tarnox {
namespace {

template <class T>
T& System() {
    return *SystemProvider::Instance()->GetSystem<T>();
}

float RunDistance() {
    return AppManagers::CoreRunner().RunSessionData.Distance;
}

void SetAlpha(Image& image, float alpha) {
    Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

} // namespace

// Also ends the glow, whichever way the button goes, so showing a visible button again simply
// stops its pulse. The alpha is cleared by hand because a killed tween may stop halfway through
// one.
void BoosterButtonView::Show(bool visible) {
    Animator->SetBool("Visible", IsShowing = visible);
    GlowSequence.Kill();
    SetAlpha(*Glow, 0);
}

void BoosterButtonView::UpdateCounter(CurrencyType type) const {
    // Exactly one of the two texts is active: the count when the player owns some, the other at
    // zero.
    const bool hasAny = AppManagers::Profiles().Current->Wallet->HasCurrency(type);
    CountText->SetActive(hasAny);
    GetText->SetActive(!hasAny);
}

void BoosterPanel::OnEnable() {
    const auto listen = [this](const Ref<EventChannel>& channel, auto handler) {
        // Each channel is kept as it is subscribed, so OnDisable can undo them all without a
        // second list. The lambdas are added under this panel too, and go with it.
        _channels.emplace_back(channel)->AddListener(this, handler);
    };
    // The timer is hidden first, since the refresh reads it to decide whether the button shows.
    const auto closeHeadstart = [this] {
        System<BoosterSystem>().HideHeadstart();
        RefreshActiveBoosterPanels();
    };
    const LegacyEventLibrary& channels = System<LegacyEventLibrary>();
    listen(channels.BoostersOpenWindow, &BoosterPanel::RefreshActiveBoosterPanels);
    listen(channels.PlayerRevived, &BoosterPanel::OpenWindows);
    listen(channels.JetpackStarted, closeHeadstart);
    listen(channels.PogostickStarted, closeHeadstart);
    listen(channels.RunStatePlayEntered, [this] {
        // Keeps the buttons shut on entering play during the run tutorial, whose completion opens
        // them instead, and when play is entered later in the run. A revival opens them at any
        // distance.
        if (!System<TutorialSystem>().IsRunTutorialActive() && RunDistance() <= EarlyRunDistance)
            OpenWindows();
    });
    System<TutorialSystem>().TutorialCompleted.Add(this, &BoosterPanel::OpenWindows);
    _activePowerups->HeadstartTier->OnChanged.Add(this, [this](int tier) { _headstart.Speedometer->SetTier(tier); });
    _activePowerups->ScoreBoosterTier->OnChanged.Add(this,
                                                     [this](int tier) { _scoreBooster.Speedometer->SetTier(tier); });
}

void BoosterPanel::OnDisable() {
    // The member is emptied as the old list is walked, so the next OnEnable starts afresh.
    for (const Ref<EventChannel>& channel : std::exchange(_channels, {}))
        channel->RemoveListeners(this);
    _activePowerups->HeadstartTier->OnChanged.RemoveAll(this);
    _activePowerups->ScoreBoosterTier->OnChanged.RemoveAll(this);
    // System would dereference the provider, so here it is tested first, as it may be null by now.
    if (const auto provider = SystemProvider::Instance())
        provider->GetSystem<TutorialSystem>()->TutorialCompleted.RemoveAll(this);
}

void BoosterPanel::Prepare() {
    // The listeners report only changes, so tiers that were set earlier are read here.
    _headstart.Speedometer->SetTier(_activePowerups->HeadstartTier->Value());
    _scoreBooster.Speedometer->SetTier(_activePowerups->ScoreBoosterTier->Value());
    RefreshActiveBoosterPanels();
    UpdateSpeedometers();
}

void BoosterPanel::OpenWindows() {
    // Both timers start before the refresh, which shows a button only while its timer is above
    // zero.
    System<BoosterSystem>().StartHeadstartTimer();
    System<BoosterSystem>().StartScoreBoosterTimer();
    RefreshActiveBoosterPanels();
}

void BoosterPanel::RefreshActiveBoosterPanels() {
    const BoosterSystem& boosters = System<BoosterSystem>();
    // Show kills any running glow, so the glows are started after both calls, and repeated
    // refreshes restart them rather than stack them.
    _headstart.Show(boosters.HeadstartViewTimer > 0);
    _scoreBooster.Show(boosters.ScoreBoosterViewTimer > 0);
    // Later in the run the buttons can still show, but without a glow.
    if (RunDistance() > EarlyRunDistance)
        return;
    if (_scoreBooster.IsShowing && !boosters.ScoreBoosterActive())
        StartGlow(_scoreBooster, _initialDelay);
    // Staggered behind the score booster if that button shows. With an initial delay of 1 and an
    // interval of 0.5 this glow starts at 1.5 seconds, or at 1 when it is alone.
    if (_headstart.IsShowing && !boosters.HeadstartActive())
        StartGlow(_headstart, _initialDelay + (_scoreBooster.IsShowing ? _buttonInterval : 0));
}

void BoosterPanel::StartGlow(BoosterButtonView& button, float delay) {
    // Two pulses and a rest.
    const float period = 4 * _glowTime + _loopDelay;
    // The value runs from 0 to the period in as many seconds, and the linear ease keeps it equal
    // to the seconds elapsed in the loop.
    button.GlowSequence =
        Tween::Value(*this, 0.0f, period, period,
                     [this, glow = button.Glow](float time) {
                         // With a glow time of 0.5 and a loop delay of 1, the period is 3: the
                         // alpha peaks at 0.5 and 1.5, is zero at 1 and 2, then stays dark until
                         // 3. At 0.25 it is half the target.
                         SetAlpha(*glow, time < 4 * _glowTime ? _glowAlphaTarget * PingPong(time / _glowTime, 1) : 0);
                     })
            .SetEase(Ease::Linear)
            .SetDelay(delay)
            .SetLoops(Tween::Forever)
            .SetUnscaled();
}

void BoosterPanel::Update() {
    const BoosterSystem& boosters = System<BoosterSystem>();
    // Tested only while the button shows, so that Show runs once on closing and not on every
    // frame.
    if (_headstart.IsShowing &&
        (boosters.HeadstartViewTimer <= 0 || boosters.HeadstartMaxed() || System<PowerSystem>().IsFlightPowerActive()))
        _headstart.Show(false);
    if (_scoreBooster.IsShowing && (boosters.ScoreBoosterViewTimer <= 0 || boosters.ScoreBoosterMaxed()))
        _scoreBooster.Show(false);

    // An active headstart is enough by itself, while the score booster also needs time left on its
    // button. The one result governs both speedometers.
    const bool showsTiers =
        boosters.HeadstartActive() || (boosters.ScoreBoosterActive() && boosters.ScoreBoosterViewTimer > 0);
    // Stores the new state and compares it with the old, so the speedometers are touched only when
    // it changes.
    if (std::exchange(_speedometersVisible, showsTiers) != showsTiers)
        UpdateSpeedometers();
    // Counts are refreshed each frame while either button is up, so a purchase or a use shows at
    // once.
    if (_headstart.IsShowing || _scoreBooster.IsShowing) {
        _headstart.UpdateCounter(CurrencyType::HeadStarts);
        _scoreBooster.UpdateCounter(CurrencyType::ScoreBoosters);
    }
}

void BoosterPanel::UpdateSpeedometers() const {
    _headstart.Speedometer->SetVisible(_speedometersVisible);
    _scoreBooster.Speedometer->SetVisible(_speedometersVisible);
}

void BoosterPanel::HandleOnHeadstartButtonPressed() {
    BoosterSystem& boosters = System<BoosterSystem>();
    // A jetpack blocks the headstart but not the score booster, which has no such test below.
    if (!CanUseBooster() || boosters.HeadstartViewTimer <= 0 || System<PowerSystem>().IsJetpackPowerActive())
        return;
    _headstart.Show(true); // Ends its glow.
    boosters.TryToUseHeadstart();
}

void BoosterPanel::HandleOnScoreBoosterButtonPressed() {
    BoosterSystem& boosters = System<BoosterSystem>();
    if (!CanUseBooster() || boosters.ScoreBoosterViewTimer <= 0)
        return;
    // Stops the pulse here as well. The button stays up after the press, until Update finds its
    // time over or its booster maxed.
    _scoreBooster.Show(true);
    boosters.TryToUseScoreBooster();
}

VORN_REFLECT(BoosterButtonView) {
    FIELDS(CountText, GetText, Glow, Animator, Speedometer);
}
VORN_REFLECT(BoosterPanel, Component) {
    FIELDS(_activePowerups, _runPaused, _isAlive, _countdownActive, _headstart, _scoreBooster, _glowAlphaTarget,
           _initialDelay, _glowTime, _buttonInterval, _loopDelay);
    METHODS(HandleOnHeadstartButtonPressed, HandleOnScoreBoosterButtonPressed);
}

} // namespace VORN::Tarnox
