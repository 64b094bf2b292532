/*
 * Animates numbers in labels and the value of a progress object with tweens. DoUpdate stops its
 * running count and either sets the number at once or stores the tween from CreateTween, whose
 * steps write _currentValue and redraw through UpdateValue. The current value therefore follows
 * the count, and an interrupted one goes on from there. The free functions keep no state and hand
 * their tween to the caller.
 */
#include "ui/text/UIAnimatedCounting.h"

#include "engine/ui/text/TextLabel.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/widgets/Progress.h"
#include "ui/widgets/ProgressBar.h"

namespace VORN::Tarnox {

namespace {

// A forced duration of 0 or more wins. Otherwise, with 0.5 least, 0.3 per thousand and 2.5 most, a
// distance of 2000 takes 0.5 + 0.6 = 1.1 seconds, and 10000 is capped at 2.5.
float CountDuration(float distance, float perThousand, float least, float most, float forced) {
    return forced >= 0 ? forced : std::max(0.0f, std::min(least + perThousand * distance / 1000, most));
}
} // namespace

void UIAnimatedCounting::DoUpdate(int target, int maxTarget, bool animate, Delegate<> callback) {
    // Set before the tween is made, because UpdateValue reads it even when there is nothing to
    // count.
    _target = maxTarget;
    _tween.Kill();
    if (animate) {
        _tween = CreateTween(target, -1, -1, std::move(callback));
        return;
    }
    _currentValue = target;
    UpdateValue();
}

Tween UIAnimatedCounting::CreateTween(int target, float forcedDuration, int currentValue, Delegate<> callback) {
    if (currentValue >= 0)
        _currentValue = currentValue;
    if (target == _currentValue) {
        UpdateValue();
        callback();
        return {};
    }
    // Converted before subtracting, so that far-apart ints cannot overflow.
    const float distance = static_cast<float>(target) - static_cast<float>(_currentValue);
    const float seconds = CountDuration(distance, _countTimePerThousand, _minCountTime, _countTimeCap, forcedDuration);
    const auto show = [this](int value) {
        _currentValue = value;
        UpdateValue();
    };
    return Tween::Value(*this, _currentValue, target, seconds, show).SetUnscaled().OnComplete(callback);
}

void UIAnimatedCounting::UpdateValue() {
    if (!_valueText)
        _valueText = GetComponent<TextLabel>();
    if (!_valueText)
        return;
    const std::string value = LocalizationExtensions::ToFormattedNumber(_currentValue);
    _valueText->SetText(
        _showTarget && _target != -1 ? value + _separator + LocalizationExtensions::ToFormattedNumber(_target) : value);
}

void UIAnimatedCounting::Reset() {
    _currentValue = 0;
    _target = 0;
    _tween.Kill();
    _tween = {};
}

Tween TweenExtensions::DOValueNormalized(Progress& progress, float targetValue, float duration) {
    // Both lambdas hold the progress by reference, so it must outlive the tween.
    return Tween::To(
        progress, [&progress] { return progress.ValueNormalized(); },
        [&progress](float value) { progress.SetValueNormalized(value, true); }, targetValue, duration);
}

Tween TweenExtensions::DOValueCountUp(TextLabel& label, float currentValue, float targetValue, float targetCap,
                                      float countTimePerThousand, float minCountTime, float maxCountTime,
                                      float forcedDuration, float delay, std::string format, Delegate<> callback) {
    // An empty tween is returned here and the callback is not run.
    if (currentValue < 0 || targetValue < 0)
        return {};
    const float seconds =
        CountDuration(targetValue - currentValue, countTimePerThousand, minCountTime, maxCountTime, forcedDuration);
    const auto show = [&label, targetCap, format](float value) {
        const std::string number = LocalizationExtensions::ToFormattedNumber(value);
        // A cap of 0 is still shown; -1 leaves the number alone, without the format.
        label.SetText(targetCap > -1 ? Format(format, number, LocalizationExtensions::ToFormattedNumber(targetCap))
                                     : number);
    };
    return Tween::Value(label, currentValue, targetValue, seconds, show)
        .SetDelay(delay)
        .SetUnscaled()
        .OnComplete(callback);
}

VORN_REFLECT(UIAnimatedCounting, Component) {
    FIELDS(_countTimePerThousand, _minCountTime, _countTimeCap, _separator, _showTarget, _valueText);
    METHOD(Reset);
}

} // namespace VORN::Tarnox
