/*
 * Drives the multiplier label from the run multiplier's events. An event sets or tweens
 * _multiplierDisplayValue, and Update then writes that number and the colour to the label each
 * frame. Three blinks keep their own clocks and may overlap; CurrentColor ranks them. Initialize
 * brings number, text and colour in line with the current state without waiting for an event.
 */
#include "runner/powers/score/ScoreMultiplierEffects.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "runner/session/CoreRunnerManager.h"

namespace VORN::Tarnox {
namespace {

// Needs the manager's RunMultiplier to exist, which its constructor creates.
CoreRunMultiplier& Multiplier() {
    return *AppManagers::CoreRunner().RunMultiplier;
}

} // namespace

void ScoreMultiplierEffects::Initialize() {
    // No total of 0 or more equals -1, so WriteValue sets the text even if the number is the same
    // as before.
    _lastMultiplier = -1;
    UpdateMultiplierValue(true);
    WriteValue();
    // The doubler may already be on, in which case its event has passed; the colour is set after
    // this so that it includes the blink.
    HandleDoubleScoreChanged(Multiplier().DoubleScorePowerupActive());
    _label->SetColor(CurrentColor());
}

void ScoreMultiplierEffects::OnEnable() {
    _label->SetColor(CurrentColor());
    Multiplier().OnScoreBoosterMultiplierApplied.Add(this, [this](int added) {
        // Not immediate, so a gain counts up. A change that adds nothing still corrects the
        // number, but without a blink.
        UpdateMultiplierValue(false);
        if (added > 0)
            _boosterBlink.Start();
    });
    Multiplier().OnMysteryPowerupMultiplierApplied.Add(this, [this](int added) {
        UpdateMultiplierValue(false);
        // A booster's or the doubler's blink says enough; the mystery colour shows once it ends.
        if (added > 0 && !_boosterBlink.Running && !_doublerBlink.Running)
            _mysteryBlink.Start();
    });
    Multiplier().OnDoubleScorePowerupMultiplierApplied.Add(this, [this](bool active) {
        UpdateMultiplierValue(true);
        HandleDoubleScoreChanged(active);
    });
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(
        this, [this] { UpdateMultiplierValue(!_tweener.IsActive()); });
}

void ScoreMultiplierEffects::OnDisable() {
    Multiplier().OnScoreBoosterMultiplierApplied.RemoveAll(this);
    Multiplier().OnMysteryPowerupMultiplierApplied.RemoveAll(this);
    Multiplier().OnDoubleScorePowerupMultiplierApplied.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    // The tween's callback writes into this component, so it must not outlive the disable.
    _tweener.Kill();
    _lastMultiplier = -1;
    for (Blink* blink : {&_boosterBlink, &_doublerBlink, &_mysteryBlink})
        blink->Stop();
}

void ScoreMultiplierEffects::HandleDoubleScoreChanged(bool active) {
    if (active && !_boosterBlink.Running && !_mysteryBlink.Running && !_doublerBlink.Running)
        _doublerBlink.Start();
}

void ScoreMultiplierEffects::UpdateMultiplierValue(bool immediate) {
    const int total = Multiplier().TotalValue();
    // The old tween goes first, or it would keep overwriting the value set below. From 10 to a
    // total of 20 the number counts up; from 20 to 10, or with no difference, it is set at once.
    _tweener.Kill();
    if (immediate || _multiplierDisplayValue >= total) {
        _multiplierDisplayValue = total;
        return;
    }
    _tweener = Tween::Value(*this, static_cast<float>(_multiplierDisplayValue), static_cast<float>(total), _countupTime,
                            [this](float value) { _multiplierDisplayValue = RoundToInt(value); })
                   .SetUnscaled();
}

void ScoreMultiplierEffects::Update() {
    for (Blink* blink : {&_boosterBlink, &_doublerBlink, &_mysteryBlink})
        blink->Elapsed += blink->Running ? Time::UnscaledDeltaTime() : 0;
    // Checked before the colour is chosen, so the doubler's blink takes over from the booster's in
    // the same frame.
    if (_boosterBlink.Running && _boosterBlink.Elapsed >= _boosterBlinkingDuration) {
        _boosterBlink.Stop();
        if (Multiplier().DoubleScorePowerupActive() && !_doublerBlink.Running)
            _doublerBlink.Start();
    }
    if (_mysteryBlink.Running && _mysteryBlink.Elapsed >= _boosterBlinkingDuration)
        _mysteryBlink.Stop();
    // The doubler's blink has no set length: it lasts as long as the power does.
    if (_doublerBlink.Running && !Multiplier().DoubleScorePowerupActive())
        _doublerBlink.Stop();
    _label->SetColor(CurrentColor());
    WriteValue();
}

void ScoreMultiplierEffects::WriteValue() {
    // Compares the shown number with the new one while storing it, so the text is rebuilt only
    // when the number changes.
    if (std::exchange(_lastMultiplier, _multiplierDisplayValue) != _multiplierDisplayValue)
        _label->SetText(MultiplierPrefix + std::to_string(_multiplierDisplayValue));
}

// The booster's blink hides the doubler's, and that hides the mystery one. At a frequency of 3 a
// pulse starts white, reaches its full colour after a third of a second and is white again after
// two thirds.
Color ScoreMultiplierEffects::CurrentColor() const {
    const auto pulse = [](const Blink& blink, Color color, float frequency) {
        return Lerp(Color{1, 1, 1, 1}, color, PingPong(blink.Elapsed * frequency, 1));
    };
    if (_boosterBlink.Running)
        return pulse(_boosterBlink, _scoreBoosterBlinkColor, _blinkFrequency);
    if (_doublerBlink.Running)
        return pulse(_doublerBlink, _scoreDoublerPowerupBlinkColor, _blinkFrequency);
    if (_mysteryBlink.Running)
        return pulse(_mysteryBlink, _mysteryPowerupColor, _mysteryBlinkFrequency);
    return Multiplier().MysteryPowerupMultiplier() > 0 ? _mysteryPowerupColor : _idleColor;
}

VORN_REFLECT(ScoreMultiplierEffects, Component) {
    FIELDS(_label, _countupTime, _idleColor, _scoreBoosterBlinkColor, _scoreDoublerPowerupBlinkColor,
           _mysteryPowerupColor, _blinkFrequency, _mysteryBlinkFrequency, _boosterBlinkingDuration);
}

} // namespace VORN::Tarnox
