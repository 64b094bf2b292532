/*
 * Plays clips by name without a state machine, keeping for each clip a state with its time, weight
 * and whether it is enabled. The states are made on first use from the listed clips and the
 * default one, in a deque, so that pointers to them survive later additions. While the component
 * is enabled, the frame loop calls Animate, which moves time on, collects the events passed, poses
 * the objects, stops the clips that ended and only then sends the events.
 */
#include "engine/animation/Animation.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Pose.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace VORN {

Animation::Animation() = default;

Animation::~Animation() = default;

std::deque<AnimationState>& Animation::States() {
    const auto include = [this](const Shared<AnimationClip>& clip) {
        // A clip that already has a state is skipped; putting it again on each call would
        // overwrite a Wrap that was set on the state by hand.
        if (clip && std::ranges::find(_states, clip, &AnimationState::Clip) == _states.end()) {
            Put(clip, clip->Name());
        }
    };
    if (_states.empty()) {
        std::ranges::for_each(_clips, include);
    }
    // Runs on every call, as Clip is a public field that may have changed since the states were
    // made.
    include(Clip);
    return _states;
}

AnimationState* Animation::State(std::string_view name) {
    const auto found = std::ranges::find_if(
        States(), [&](const AnimationState& state) { return name.empty() ? state.Clip == Clip : state.Name == name; });
    return found == _states.end() ? nullptr : &*found;
}

void Animation::AddClip(Shared<AnimationClip> clip, std::string name) {
    States();
    Put(std::move(clip), std::move(name));
}

// A state found under the name is reused, so its time, weight and Enabled carry over to the new
// clip.
void Animation::Put(Shared<AnimationClip> clip, std::string name) {
    const auto found = std::ranges::find(_states, name, &AnimationState::Name);
    AnimationState& state = found == _states.end() ? _states.emplace_back() : *found;
    state.Name = std::move(name);
    state.Wrap = clip->Wrap;
    state.Clip = std::move(clip);
}

bool Animation::Play(std::string_view name) {
    AnimationState* chosen = State(name);
    if (!chosen) {
        return false;
    }
    for (AnimationState& state : _states) {
        if (&state != chosen) {
            state.Stop();
        }
    }
    // Time is left alone, so a clip that is already half way goes on from there.
    chosen->Enabled = true;
    chosen->Weight = 1;
    return true;
}

void Animation::Stop() {
    std::ranges::for_each(_states, &AnimationState::Stop);
}

void Animation::Rewind() {
    for (AnimationState& state : _states) {
        state.Time = 0;
    }
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(_states, &AnimationState::Enabled);
}

bool Animation::IsPlaying(std::string_view name) {
    const AnimationState* state = State(name);
    return state && state->Enabled;
}

void Animation::Sample() {
    if (!_pose) {
        _pose = std::make_unique<Pose>(GetTransform());
    }
    for (const AnimationState& state : _states) {
        if (state.Enabled) {
            _pose->Add(state.Clip, WrapTime(state.Time, state.Length(), state.Wrap), state.Weight);
        }
    }
    _pose->FinishLayer();
    _pose->Apply(Pose::Unkeyed::Leave);
}

void Animation::OnEnable() {
    FrameLoop::Add(FramePhase::Animation, {this, &Animation::Animate});
    if (PlayAutomatically && !IsPlaying()) {
        Play();
    }
}

void Animation::OnDisable() {
    FrameLoop::Remove(FramePhase::Animation, {this, &Animation::Animate});
    // Switching off just the component keeps the states, and OnEnable then finds them playing and
    // carries on.
    if (!Owner().ActiveInHierarchy()) {
        Stop();
    }
}

void Animation::Animate() {
    if (!IsPlaying()) {
        return;
    }
    _events.clear();
    for (AnimationState& state : _states) {
        if (!state.Enabled) {
            continue;
        }
        // Measured from the last update, so that events also come when the owner sets the time by hand.
        const bool starting = !state._eventsSentUntil ||
                              (state.Speed >= 0 && state.Time < *state._eventsSentUntil - Time::MaximumDeltaTime);
        const float from = starting ? 0 : *state._eventsSentUntil;
        state.Time += Time::DeltaTime() * state.Speed;
        state.Clip->CollectEvents(from, state.Time, starting, state.Wrap == WrapMode::Loop, _events);
        // Never moves back: at 2.0 with the time now 1.9 it stays 2.0, so the events between are
        // not sent twice.
        state._eventsSentUntil = std::max(from, state.Time);
    }
    // Comes before the loop that stops ended clips, since Stop disables the state and the last
    // pose would not be shown.
    Sample();
    for (AnimationState& state : _states) {
        if (state.Enabled && state.Wrap == WrapMode::Once &&
            (state.Speed < 0 ? state.Time <= 0 : state.Time >= state.Length())) {
            state.Stop();
        }
    }
    for (const AnimationEvent* event : _events) {
        event->Send(Owner());
    }
}

void AnimationState::Stop() {
    Enabled = false;
    Time = 0;
    Weight = 0;
    _eventsSentUntil.reset();
}

VORN_REFLECT(Animation, Component) {
    FIELDS(Clip, _clips, PlayAutomatically);
    METHODS(Stop, Rewind);
    type.Method<&Animation::PlayNamed>("Play");
}

} // namespace VORN
