#include "runner/powers/score/ScoreMultiplierEffects.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "runner/session/CoreRunnerManager.h"

namespace VORN::Tarnox {
namespace {

CoreRunMultiplier& Multiplier() {
    return *AppManagers::CoreRunner().RunMultiplier;
}

} // namespace

void ScoreMultiplierEffects::Initialize() {
    UpdateMultiplierValue(true);
    Update();
}

void ScoreMultiplierEffects::OnEnable() {
    Multiplier().OnScoreBoosterMultiplierApplied.Add(this, [this](int added) {
        UpdateMultiplierValue(false);
        if (added > 0)
            _boosterBlinkTime = 0;
    });
    Multiplier().OnMysteryPowerupMultiplierApplied.Add(this, [this](int added) {
        UpdateMultiplierValue(false);
        _mysteryBlinkLeft = added > 0 ? _boosterBlinkingDuration : 0;
    });
    Multiplier().OnDoubleScorePowerupMultiplierApplied.Add(this, [this](bool) { UpdateMultiplierValue(true); });
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(
        this, [this] { UpdateMultiplierValue(!_tweener.IsActive()); });
}

void ScoreMultiplierEffects::OnDisable() {
    Multiplier().OnScoreBoosterMultiplierApplied.RemoveAll(this);
    Multiplier().OnMysteryPowerupMultiplierApplied.RemoveAll(this);
    Multiplier().OnDoubleScorePowerupMultiplierApplied.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    _tweener.Kill();
    _boosterBlinkTime = std::numeric_limits<float>::infinity();
    _mysteryBlinkLeft = 0;
}

void ScoreMultiplierEffects::UpdateMultiplierValue(bool immediate) {
    const int total = Multiplier().TotalValue();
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
    _blinkClock += Time::UnscaledDeltaTime();
    _boosterBlinkTime += Time::UnscaledDeltaTime();
    _mysteryBlinkLeft -= Time::UnscaledDeltaTime();
    _label->SetColor(CurrentColor());
    if (std::exchange(_lastMultiplier, _multiplierDisplayValue) != _multiplierDisplayValue)
        _label->SetText(MultiplierPrefix + std::to_string(_multiplierDisplayValue));
}

Color ScoreMultiplierEffects::CurrentColor() const {
    const auto blink = [this](Color color, float frequency) {
        return Lerp(Color{1, 1, 1, 1}, color, PingPong(_blinkClock * frequency, 1));
    };
    if (_boosterBlinkTime < _boosterBlinkingDuration)
        return blink(_scoreBoosterBlinkColor, _blinkFrequency);
    if (Multiplier().DoubleScorePowerupActive())
        return blink(_scoreDoublerPowerupBlinkColor, _blinkFrequency);
    if (_mysteryBlinkLeft > 0)
        return blink(_mysteryPowerupColor, _mysteryBlinkFrequency);
    return Multiplier().MysteryPowerupMultiplier() > 0 ? _mysteryPowerupColor : _idleColor;
}

VORN_REFLECT(ScoreMultiplierEffects, Component) {
    FIELDS(_label, _countupTime, _idleColor, _scoreBoosterBlinkColor, _scoreDoublerPowerupBlinkColor,
           _mysteryPowerupColor, _blinkFrequency, _mysteryBlinkFrequency, _boosterBlinkingDuration);
}

} // namespace VORN::Tarnox
