/*
 * Ties one power, or a plain duration variable, to a bar, a count label, a blink and a cool-down
 * animation. Initialize picks up a power that is already running and subscribes to later
 * activations. An activation shows the indicator; Update then polls the power each frame, and once
 * bar and cool-down are over it hides the indicator and lets go of the power. _activePower decides
 * where FillDegree reads from, and the alphas of the two canvases double as the state that Update
 * tests.
 */
#include "runner/flow/hud/PowerupIndicator.h"

#include "core/EngineLog.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "runner/powers/Power.h"
#include "runner/powers/PowerSystem.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

void PowerupIndicator::Initialize() {
    Trace("Initialize");
    IsShown = true;
    PowerSystem& powers = *SystemProvider::Instance()->GetSystem<PowerSystem>();
    const Ref<Power> power = powers.GetPower(_powerId);
    _activePower = power && power->IsActiveOrPaused() ? power : nullptr;
    // Removing first keeps a single subscription however often Initialize runs.
    powers.OnPowerActivated.RemoveAll(this);
    powers.OnPowerActivated.Add(this, &PowerupIndicator::HandlePowerActivated);
    RefreshCountLabel();
    if (_powerUpCountVariable) {
        _powerUpCountVariable->OnChanged.RemoveAll(this);
        _powerUpCountVariable->OnChanged.Add(this, &PowerupIndicator::RefreshCountLabel);
    }
    if (FillDegree() > 0)
        ShowIndicator(); // It may have begun while the HUD was covered.
    else
        HideIndicator();
}

void PowerupIndicator::HandlePowerActivated(Ref<Power> power) {
    // With an empty id no activation matches; the duration variable can still fill the bar.
    if (_powerId.empty() || power->Config->PowerId != _powerId)
        return;
    _activePower = power;
    ResetBlinkScale();
    ShowIndicator();
}

void PowerupIndicator::ShowIndicator() {
    Trace("ShowIndicator");
    IsShown = true;
    _rootCanvas->Alpha = 1;
    RefreshCountLabel();
    _durationBarCanvas->Alpha = 1;
    _durationBar->SetValue(FillDegree());
    Shown.Raise(this);
}

void PowerupIndicator::HideIndicator() {
    Trace("HideIndicator");
    IsShown = false;
    _rootCanvas->Alpha = 0;
    _durationBarCanvas->Alpha = 0;
    if (_cooldownAnimation)
        _cooldownAnimation->Stop();
    Hidden.Raise(this);
}

float PowerupIndicator::FillDegree() const {
    // A held power wins even at a ratio of 0; the variable counts again once Update has dropped
    // the power.
    if (_activePower)
        return _activePower->ActiveDurationRatio();
    return _durationVariable ? _durationVariable->Value() : 0;
}

bool PowerupIndicator::InCooldown() const {
    return _activePower && _activePower->Status == Power::StatusType::OnCooldown;
}

bool PowerupIndicator::ShouldHideIndicator() const {
    // The root's alpha stays above 0 until HideIndicator clears it, so Hidden is raised once and
    // not on each later frame.
    return _rootCanvas->Alpha > 0 && !InCooldown() && FillDegree() <= 0;
}

void PowerupIndicator::Update() {
    if (_durationBarCanvas->Alpha > 0)
        UpdateBar();
    if (ShouldHideIndicator())
        HideIndicator();
    if (_cooldownAnimation && !_cooldownAnimation->IsPlaying() && InCooldown())
        _cooldownAnimation->Play(CooldownAnim);
    if (!_activePower)
        return;
    if (_uiAnimation)
        UpdateBlink();
    // Comes last because the steps above still need the power. In cool-down the fill may be 0, yet
    // the power is kept so that InCooldown can go on answering for it.
    if (FillDegree() <= 0 && !InCooldown()) {
        static const Log log = LogChannels::Engine("PowerupIndicator", LogLevel::Error | LogLevel::Warning);
        log.Info("active power removed " + _activePower->Name());
        _activePower = nullptr;
    }
}

void PowerupIndicator::UpdateBlink() {
    if (InCooldown())
        ResetBlinkScale();
    // A paused power, as under a jetpack, holds its blink where it is.
    if (const bool paused = _activePower->Status == Power::StatusType::Paused; paused != _uiAnimation->Paused)
        _uiAnimation->SetPause(paused);
    // With _finishAnimationTime at 3, a power with 2.9 seconds left blinks and one with exactly 3
    // does not; if the time left grows again, the blink stops.
    const bool isNearItsEnd = _activePower->TimeLeft() < _finishAnimationTime && !InCooldown();
    if (isNearItsEnd == _uiAnimation->Playing)
        return;
    Trace(isNearItsEnd ? "Playing UI Animation" : "Stopping UI Animation");
    if (isNearItsEnd)
        return _uiAnimation->Play();
    // The blink can end in mid-pulse, so it is rewound and the scale put back to 1.
    _uiAnimation->Stop();
    _uiAnimation->Rewind();
    ResetBlinkScale();
}

void PowerupIndicator::UpdateBar() {
    const float fill = FillDegree();
    _durationBar->SetValue(fill);
    _durationBarBase->SetColor(_durationBarGradient.Evaluate(fill));
    // Update skips UpdateBar while this alpha is 0, so an emptied bar rests until ShowIndicator
    // raises it again.
    if (fill <= 0)
        _durationBarCanvas->Alpha = 0;
}

void PowerupIndicator::ResetBlinkScale() {
    Trace("Resetting animation scale");
    if (_uiAnimation)
        _uiAnimation->GetTransform().SetLocalScale(Vec3(1));
}

void PowerupIndicator::RefreshCountLabel() {
    _countLabel->SetEnabled(_powerUpCountVariable != nullptr);
    if (_powerUpCountVariable)
        _countLabel->SetText(std::to_string(_powerUpCountVariable->Value()));
}

void PowerupIndicator::Trace(std::string_view step) const {
    if (_debug)
        EngineLog::Info(step);
}

VORN_REFLECT(PowerupIndicator, Component) {
    FIELDS(_rootCanvas, _countLabel, _durationBar, _durationBarBase, _durationBarGradient, _durationBarCanvas,
           _powerUpCountVariable, _durationVariable, _cooldownAnimation, _uiAnimation, _powerId, _finishAnimationTime,
           _debug);
    METHODS(ShowIndicator, HideIndicator);
}

} // namespace VORN::Tarnox
