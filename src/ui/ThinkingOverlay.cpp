#include "ui/ThinkingOverlay.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Graphic.h"

namespace VORN::Tarnox {

void ThinkingOverlay::Show() {
    if (_instance)
        _instance->Retain(true);
}

void ThinkingOverlay::Hide() {
    if (_instance)
        _instance->Retain(false);
}

void ThinkingOverlay::OnCreate() {
    if (_instance)
        return EngineLog::Error(
            "There seems to be 2 instances of the ThinkingOverlay in the scene. There should only be one.");
    _instance = this;
    _defaultAlpha = _background->Alpha();
    if (_updateChannel)
        _updateChannel->AddListener(this, &ThinkingOverlay::Retain);
}

void ThinkingOverlay::Retain(bool show) {
    const bool wasShowing = _retainCount > 0;
    _retainCount = std::max(_retainCount + (show ? 1 : -1), 0);
    if (wasShowing != (_retainCount > 0))
        Display(show);
}

void ThinkingOverlay::Display(bool show) {
    _showSequence.Kill();
    _mainLayer->SetActive(show);
    if (!show)
        return;
    const auto fade = [this](float share) {
        _background->SetAlpha(_defaultAlpha * share);
        _spinner->SetAlpha(share);
    };
    fade(0);
    _showSequence = Tween::Progress(*this, FadeSeconds, fade).SetDelay(_displayDelay).SetUnscaled();
}

VORN_REFLECT(ThinkingOverlay, Component) {
    FIELDS(_mainLayer, _background, _spinner, _displayDelay, _updateChannel);
}

} // namespace VORN::Tarnox
