/*
 * Counts the requests for the busy overlay and shows it while the count is above zero. The static
 * calls and the optional channel both end in Retain, so they share one count, and Display does the
 * switching and the fade.
 */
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
    // Read before any fade changes it, as the fade scales this value.
    _defaultAlpha = _background->Alpha();
    if (_updateChannel)
        _updateChannel->AddListener(this, &ThinkingOverlay::Retain);
}

// Show, Show, Hide, Hide counts 1, 2, 1, 0: the overlay appears at the first and goes at the last.
void ThinkingOverlay::Retain(bool show) {
    if (!show && _retainCount == 0)
        return;
    _retainCount += show ? 1 : -1;
    if (_retainCount == 1) {
        if (!_showing)
            Display(true);
        else if (show)
            EngineLog::Error("Retain count on loading overlay is at 1, but the overlay is already showing");
    } else if (_retainCount == 0) {
        if (_showing)
            Display(false);
        else
            EngineLog::Error("Retain count on loading overlay is at 0, but the overlay is already hidden");
    }
}

void ThinkingOverlay::Display(bool show) {
    if (show == _showing)
        return;
    // A fade still running would go on writing alpha values.
    _showSequence.Kill();
    _showing = show;
    _mainLayer->SetActive(show);
    if (!show)
        return;
    const auto fade = [this](float share) {
        _background->SetAlpha(_defaultAlpha * share);
        _spinner->SetAlpha(share);
    };
    // The tween starts only after its delay, so both graphics are made transparent now.
    fade(0);
    _showSequence = Tween::Progress(*this, FadeSeconds, fade).SetDelay(_displayDelay).SetUnscaled();
}

VORN_REFLECT(ThinkingOverlay, Component) {
    FIELDS(_mainLayer, _background, _spinner, _displayDelay, _updateChannel);
}

} // namespace VORN::Tarnox
