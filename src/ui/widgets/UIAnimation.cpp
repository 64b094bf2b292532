/*
 * Plays clips on unscaled time by holding the clip's own speed at zero and setting its time from a
 * counter. Play selects and resets a clip, and Update advances it to its end, where a looping clip
 * starts again and another is sampled, stopped and reported as completed. Calling Stop directly
 * does not report completion.
 */
#include "ui/widgets/UIAnimation.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"

namespace VORN::Tarnox {

Animation& UIAnimation::Player() {
    if (!_animation) {
        _animation = GetComponent<Animation>();
        Trace("INIT");
    }
    return *_animation;
}

void UIAnimation::OnEnable() {
    if (Player().PlayAutomatically && Player().Clip)
        Play();
}

void UIAnimation::Play(std::string_view clipName, Delegate<> onCompleted) {
    Trace("PLAY");
    AnimationState* state = Player().State(clipName);
    // Only a different clip is stopped; the same one is just reset below. Neither case raises
    // OnPlayStopped.
    if (_state && _state != state)
        _state->Stop();
    _state = state;
    _elapsed = 0;
    _state->Time = 0;
    _state->Weight = 1;
    _state->Speed = 0; // The time is set from here, and game time must not add to it.
    _state->Enabled = true;
    _onCompleted = std::move(onCompleted);
    Playing = true;
    OnPlayStarted.Raise();
}

void UIAnimation::Update() {
    if (!Playing || Paused)
        return;
    _elapsed += Time::UnscaledDeltaTime();
    // In a 1 second clip, a step from 0.98 to 1.03 sets the time to 1, so the last frame is shown
    // exactly.
    _state->Time = std::min(_elapsed, _state->Length());
    if (_elapsed < _state->Length())
        return;
    if (_state->Wrap == WrapMode::Loop)
        return Play();
    Player().Sample(); // Leaves the objects on the last frame.
    // The callback is taken out first and called last, so it can start another play without this
    // Stop ending it.
    const Delegate<> onCompleted = std::exchange(_onCompleted, nullptr);
    Stop();
    onCompleted();
}

void UIAnimation::Stop() {
    Trace("STOP");
    Playing = false;
    if (!_state)
        return;
    _state->Stop();
    _state->Weight = 0;
    OnPlayStopped.Raise();
}

void UIAnimation::Rewind() {
    Player().Rewind();
    _elapsed = 0;
}

void UIAnimation::SetPause(bool pause) {
    Trace(pause ? "PAUSE SET TO True" : "PAUSE SET TO False");
    Paused = pause;
    // Lifting the pause after a Stop must not enable the clip again, hence the check of Playing.
    if (_state)
        _state->Enabled = !pause && Playing;
}

float UIAnimation::GetAnimationLength() const {
    return _state ? _state->Length() : 0;
}

void UIAnimation::Trace(std::string_view message) const {
    if (_debug)
        EngineLog::Info(message);
}

VORN_REFLECT(UIAnimation, Component) {
    FIELD(_debug);
    type.Method<&UIAnimation::PlayNamed>("Play");
    METHODS(Stop, Rewind, SetPause);
}

} // namespace VORN::Tarnox
