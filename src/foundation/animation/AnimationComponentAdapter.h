#pragma once

#include "engine/animation/AnimationClip.h"
#include "foundation/animation/AnimationEventsHandler.h"

namespace VORN {

class Animation;
class Animator;

using AnimationComponentAdapterEvent = EngineEvent<float>;

/// Lets a tool preview and scrub one clip on either an Animation or an Animator.
class AnimationComponentAdapter {
public:
    /// How far an animator is advanced after its time was set, in seconds.
    static inline float TickDeltaTime = 0.1f;

    AnimationComponentAdapterEvent TimeCurrentChanged;

    /// Gives the component's object an AnimationEventsHandler if it has none. Throws `SwitchDefaultException` for
    /// anything but an Animation or an Animator.
    void Initialize(Component* behaviour);
    /// The component is active and enabled, and a clip is set.
    bool IsReady() const;

    /// Null unless ready.
    Shared<AnimationClip> GetAnimationClip() const { return IsReady() ? _animationClip : nullptr; }
    void SetAnimationClip(Shared<AnimationClip> clip);
    bool HasAnimationClip() const { return IsReady(); }

    /// Seconds; -1 for an Animation without a default clip.
    float TimeCurrent() const;
    void SetTimeCurrent(float seconds);
    float TimeCurrentMax() const { return _animationClip->Length; }
    /// For an animator only.
    void ChangeTimeCurrentBy(float deltaTime);

    bool IsLooped() const { return _isLooped; }
    void SetIsLooped(bool looped) { _isLooped = looped; }
    bool IsPlaying() const;
    void Play();
    void Stop();
    /// The tool calls this every frame; it is what moves an animator on.
    void Tick(float deltaTime);

    bool IsLegacySupportedByModel() const { return IsReady() && _isAnimationBehaviour; }
    bool IsLegacyAnimationClip() const { return IsReady() && _animationClip->Legacy; }
    /// Clips here always key joints by path; there are no retargeted humanoid rigs.
    bool IsHumanMotion() const { return false; }
    /// A legacy clip suits only a ready Animation, any other clip anything but one.
    bool AreCompatibleModelAndAnimationClip() const {
        return (_animationClip && _animationClip->Legacy) == IsLegacySupportedByModel();
    }

private:
    Animation* AsPlayer() const;
    Animator* AsAnimator() const;
    /// False when nothing was moved.
    bool Scrub(float seconds);

    Ref<Component> _behaviour;
    bool _isAnimationBehaviour = false;
    Shared<AnimationClip> _animationClip;
    bool _shouldBePlaying = false;
    float _timeCurrentPrevious = 0;
    bool _isLooped = true;
    Ref<AnimationEventsHandler> _animationEventsHandler;
};

} // namespace VORN
