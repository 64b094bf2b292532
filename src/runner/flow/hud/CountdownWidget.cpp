/*
 * Shows the countdown group while the countdown is active and makes each new number grow from the
 * smaller text size to the larger. Both signals are followed only while the component is enabled.
 */
#include "runner/flow/hud/CountdownWidget.h"

#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

void CountdownWidget::OnEnable() {
    _countdownActive->OnChanged.Add(this, [this](bool active) { _mainGroup->SetActive(active); });
    _countdownVariable->OnChanged.Add(this, &CountdownWidget::ShowNumber);
    // The signal reports later changes only, so the present state is applied by hand.
    _mainGroup->SetActive(_countdownActive->Value());
}

void CountdownWidget::OnDisable() {
    _countdownActive->OnChanged.RemoveAll(this);
    _countdownVariable->OnChanged.RemoveAll(this);
}

void CountdownWidget::ShowNumber(int number) {
    // Otherwise the previous number's tween could still set the font size.
    _tweener.Kill();
    _labelCountdown->SetText(std::to_string(number));
    _labelCountdown->SetFontSize(MinCountdownTextSize);
    _tweener =
        Tween::Value(*this, MinCountdownTextSize, MaxCountdownTextSize, CountdownTextScaleSpeed, [this](float size) {
            _labelCountdown->SetFontSize(size);
        }).SetUnscaled();
}

VORN_REFLECT(CountdownWidget, Component) {
    FIELDS(_labelCountdown, _mainGroup, _countdownActive, _countdownVariable);
}

} // namespace VORN::Tarnox
