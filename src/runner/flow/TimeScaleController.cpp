/*
 * Moves the global time scale to a target over time, one scaling at a time. StartScaling sets it
 * up, and Update has to be called with the elapsed time to advance it. The state is shared by the
 * whole program, and `settledTimeScale` is what Resume returns to.
 */
#include "runner/flow/TimeScaleController.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {
namespace {

struct Scaling {
    float initialTimeScale;
    float targetTimeScale;
    float totalDuration;
    float durationRemaining;
    Delegate<> callback;
    std::optional<AnimationCurve> animationCurve;

    float At(float t) const {
        return animationCurve ? animationCurve->Evaluate(t) : Lerp(initialTimeScale, targetTimeScale, t);
    }
};

std::optional<Scaling> scaling;
float settledTimeScale = 1;
bool paused = false;

} // namespace

void TimeScaleController::Start() {
    settledTimeScale = Time::TimeScale;
}

void TimeScaleController::Pause() {
    Time::TimeScale = 0;
    paused = true;
}

void TimeScaleController::Resume() {
    Time::TimeScale = settledTimeScale;
    paused = false;
}

void TimeScaleController::Reset() {
    // Dropped without its callback.
    scaling.reset();
    settledTimeScale = 1;
    Resume();
}

void TimeScaleController::StartScaling(float target, float duration, Delegate<> callback,
                                       std::optional<AnimationCurve> animationCurve) {
    scaling = {Time::TimeScale, target, duration, duration, std::move(callback), std::move(animationCurve)};
}

void TimeScaleController::Update(float deltaTime) {
    // A pause also freezes the progress of a scaling.
    if (!scaling || paused)
        return;
    scaling->durationRemaining -= deltaTime;
    if (scaling->durationRemaining > 0) {
        // From 1 to 0.2 over 2 seconds, 0.5 seconds in: t is 0.25 and the scale 0.8. A duration of
        // zero never gets to this division.
        Time::TimeScale = scaling->At(Clamp01(1 - scaling->durationRemaining / scaling->totalDuration));
        return;
    }
    // With a curve, its value at 1 is what settles, not the target.
    Time::TimeScale = settledTimeScale = scaling->At(1);
    // Cleared before the call, so the callback can start another scaling.
    std::exchange(scaling, std::nullopt)->callback();
}

void BulletTimeInitiator::StartBulletTime() {
    TimeScaleController::StartScaling(_timeScaleTarget, _duration, {this, [this] { _callback.Raise(); }},
                                      _curve.On ? std::optional(_curve.Value) : std::nullopt);
}

VORN_REFLECT(BulletTimeInitiator, Component) {
    FIELDS(_curve, _timeScaleTarget, _duration, _callback);
    METHOD(StartBulletTime);
}

} // namespace VORN::Tarnox
