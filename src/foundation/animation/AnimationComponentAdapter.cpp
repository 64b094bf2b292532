/*
 * Drives one clip through the same calls on either an Animation or an Animator. An Animation keeps
 * its time in its own state, while for an Animator the adapter counts the time in
 * `_timeCurrentPrevious` and Tick moves it on. Initialize must come first, as it settles which of
 * the two is used; playing also needs a clip and an active, enabled component.
 */
#include "foundation/animation/AnimationComponentAdapter.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "foundation/common/SwitchDefaultException.h"
#include "foundation/logging/AppLegacyLoggers.h"

namespace VORN {

Animation* AnimationComponentAdapter::AsPlayer() const {
    return _behaviour.As<Animation>();
}

Animator* AnimationComponentAdapter::AsAnimator() const {
    return _behaviour.As<Animator>();
}

void AnimationComponentAdapter::Initialize(Component* behaviour) {
    _shouldBePlaying = false;
    _behaviour = behaviour;
    if (!AsPlayer() && !AsAnimator()) {
        SwitchDefaultException::Throw(behaviour ? behaviour->Name() : std::string());
    }
    _isAnimationBehaviour = AsPlayer() != nullptr;
    if (Animator* animator = AsAnimator()) {
        animator->StopPlayback(); // From now on only the adapter moves it, or it would run at twice the speed.
    }
    _animationEventsHandler = behaviour->GetComponent<AnimationEventsHandler>();
    if (!_animationEventsHandler) {
        _animationEventsHandler = behaviour->Owner().AddComponent<AnimationEventsHandler>();
    }
}

bool AnimationComponentAdapter::IsReady() const {
    return _behaviour && _behaviour->IsActiveAndEnabled() && _animationClip;
}

void AnimationComponentAdapter::SetAnimationClip(Shared<AnimationClip> clip) {
    _animationClip = clip;
    // The player finds clips by name, so one whose name it already holds is not added again. A
    // null clip is just stored.
    if (Animation* player = AsPlayer(); player && clip && !player->State(clip->Name())) {
        player->AddClip(clip, clip->Name());
    }
}

float AnimationComponentAdapter::TimeCurrent() const {
    if (!_isAnimationBehaviour) {
        return _timeCurrentPrevious;
    }
    // The player may be gone since Initialize, which gives -1 just as a missing state does.
    const AnimationState* state = AsPlayer() ? AsPlayer()->State() : nullptr;
    return state ? state->Time : -1;
}

void AnimationComponentAdapter::SetTimeCurrent(float seconds) {
    // Scrub must run first: when it moves nothing, the stored time stays as it was and no event is
    // raised.
    if (Scrub(seconds) && std::exchange(_timeCurrentPrevious, seconds) != seconds) {
        TimeCurrentChanged.Raise(seconds);
    }
}

bool AnimationComponentAdapter::Scrub(float seconds) {
    if (Animation* player = AsPlayer()) {
        AnimationState* state = player->State();
        return state && std::exchange(state->Time, seconds) != seconds;
    }
    Animator* animator = AsAnimator();
    if (!animator || !animator->Controller()) {
        return false;
    }
    animator->Advance(0); // One that has never run is in no state yet.
    const AnimatorStateInfo state = animator->CurrentState();
    // Play takes a fraction of the state's length, so 1.5 seconds in a state of 6 is 0.25. A
    // length of 0 starts at 0 instead of dividing by it.
    animator->Play(state.Name, Animator::AnyLayer, state.Length > 0 ? seconds / state.Length : 0);
    animator->Advance(TickDeltaTime);
    if (!_shouldBePlaying) {
        animator->StopPlayback();
    }
    return true;
}

void AnimationComponentAdapter::ChangeTimeCurrentBy(float deltaTime) {
    // An Animation's time is not counted here, so a step is logged as an error and ignored.
    if (_isAnimationBehaviour) {
        AppLegacyLoggers::Instance().AnimationEvents.ErrorFormat(
            "ChangeTimeCurrentBy() not compatible with _isAnimationBehaviour={0}", _isAnimationBehaviour);
        return;
    }
    if (Animator* animator = AsAnimator()) {
        animator->Advance(deltaTime);
        _timeCurrentPrevious += deltaTime;
        TimeCurrentChanged.Raise(_timeCurrentPrevious);
    }
}

bool AnimationComponentAdapter::IsPlaying() const {
    // Readiness is tested first, since it guarantees that the component still exists before the
    // player is used.
    return IsReady() && (_isAnimationBehaviour ? AsPlayer()->IsPlaying() : _shouldBePlaying);
}

void AnimationComponentAdapter::Play() {
    if (!IsReady()) {
        return;
    }
    _shouldBePlaying = true;
    if (Animation* player = AsPlayer()) {
        player->Play();
    }
}

void AnimationComponentAdapter::Stop() {
    if (!IsReady()) {
        return;
    }
    _shouldBePlaying = false;
    if (Animation* player = AsPlayer()) {
        player->Stop();
    } else if (Animator* animator = AsAnimator()) {
        animator->StopPlayback();
    }
}

void AnimationComponentAdapter::Tick(float deltaTime) {
    const Animator* animator = AsAnimator();
    // IsPlaying also ensures that a clip is set, which TimeCurrentMax needs below.
    if (!animator || !animator->Controller() || !IsPlaying()) {
        return;
    }
    ChangeTimeCurrentBy(deltaTime);
    // With a clip of 2 seconds, a step of 0.1 from 1.95 gives 2.05, which is past the end: a
    // looped clip goes back to 0, any other is set to 2 and stopped. A time of exactly 2 is not
    // past it yet.
    if (TimeCurrent() <= TimeCurrentMax()) {
        return;
    }
    SetTimeCurrent(_isLooped ? 0 : TimeCurrentMax());
    if (!_isLooped) {
        Stop();
    }
}

} // namespace VORN
