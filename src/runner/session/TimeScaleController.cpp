/*
 * Drives the engine's time scale from static state that pause, resume and timed changes share.
 * StartScaling records a change, Update advances it by unscaled time, and only its end moves the
 * settled scale that Resume restores. Resuming in the middle of a change therefore shows the old
 * settled scale until the next Update.
 */
#include "runner/session/TimeScaleController.h"

#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"

namespace VORN::Tarnox {
namespace {

// A game that ends paused or slowed leaves the next one in the process at normal speed.
const FrameHook forget(FramePhase::Shutdown, &TimeScaleController::Reset);

} // namespace

void TimeScaleController::Start() {
    _currentTimeScale = Time::TimeScale;
}

void TimeScaleController::Pause() {
    Time::TimeScale = 0;
    _paused = true;
}

void TimeScaleController::Resume() {
    Time::TimeScale = _currentTimeScale;
    _paused = false;
}

void TimeScaleController::Reset() {
    _isScaling = false;
    _currentTimeScale = 1;
    Resume();
}

void TimeScaleController::StartScaling(float target, float duration, Delegate<> callback,
                                       std::optional<AnimationCurve> animationCurve) {
    _initialTimeScale = Time::TimeScale;
    _targetTimeScale = target;
    _durationRemaining = _totalDuration = duration;
    _callback = std::move(callback);
    _animationCurve = std::move(animationCurve);
    _isScaling = true;
}

float TimeScaleController::ScaleAt(float t) {
    return _animationCurve ? _animationCurve->Evaluate(t) : Lerp(_initialTimeScale, _targetTimeScale, t);
}

void TimeScaleController::Update(float deltaTime) {
    if (!_isScaling || _paused)
        return;
    // With a duration of 0 the first update falls through to the end, so the division below never
    // sees a zero total.
    _durationRemaining -= deltaTime;
    if (_durationRemaining > 0) {
        // With 2 s in total and 0.5 s left, t is 1 - 0.5 / 2 = 0.75.
        Time::TimeScale = ScaleAt(Clamp01(1 - _durationRemaining / _totalDuration));
        return;
    }
    Time::TimeScale = _currentTimeScale = ScaleAt(1);
    _isScaling = false;
    // Emptied before the call, so that the callback can start another change with a callback of
    // its own.
    if (Delegate<> callback = std::exchange(_callback, {}))
        callback();
}

} // namespace VORN::Tarnox
