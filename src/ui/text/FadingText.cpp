/*
 * Shows text on a label and fades its alpha through one tween, `_fade`.
 */
#include "ui/text/FadingText.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

void FadingText::ShowText(std::string_view text) {
    SetAlpha(1);
    _label->SetText(text);
}

void FadingText::ShowText(std::string_view text, float fadeWait, float fadeTime, Delegate<> onFaded) {
    ShowText(text);
    FadeOutText(fadeTime);
    // Set after `FadeOutText`, since a new fade replaces the tween that holds them.
    _fade.SetDelay(fadeWait).OnComplete(onFaded);
}

void FadingText::HideText() {
    // First, or the tween's next step would make the text visible again.
    _fade.Kill();
    SetAlpha(0);
}

void FadingText::FadeInText(std::string_view text, float fadeTime) {
    _label->SetText(text);
    SetAlpha(0);
    FadeToAlpha(fadeTime, 1);
}

void FadingText::FadeToAlpha(float fadeTime, float alpha) {
    _fade.Kill();
    // Starts from the present alpha, so a fade that interrupts another goes on without a jump.
    _fade = Tween::Value(*this, _label->Alpha(), alpha, fadeTime, [this](float now) { SetAlpha(now); }).SetUnscaled();
}

void FadingText::SetAlpha(float alpha) {
    _label->SetAlpha(alpha);
}
VORN_REFLECT(FadingText, Component) {
    FIELD(_label);
    METHODS(HideText, FadeOutText, SetAlpha);
}

} // namespace VORN::Tarnox
