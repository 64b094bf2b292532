#pragma once

#include "engine/animation/Ease.h"
#include "ui/transitions/AnimationTargets.h"

namespace VORN {
class Animator;
class Tween;
} // namespace VORN

namespace VORN::Tarnox {

/// One slice's way in or out. It is used once: initialised, started, and then done or stopped. Its tweens end with it.
class Transition : public Trackable, public std::enable_shared_from_this<Transition> {
public:
    virtual ~Transition() = default;

    virtual void Initialize(Ref<AnimationTargets> animationTargets) { _targets = animationTargets; }
    /// With nothing to move, it is done at once.
    void StartTransition();
    /// It stays where it is, and is never done.
    virtual void StopTransition();

    Event<> OnDone;

protected:
    virtual void DoTransition(AnimationTargets& animationTargets) = 0;
    void NotifyOnDone();

private:
    Ref<AnimationTargets> _targets;
};

/// Base of the transitions that are one tween.
class TweenedTransition : public Transition {
protected:
    /// `time` in seconds.
    TweenedTransition(bool show, float time, Ease ease) : _show(show), _time(time), _ease(ease) {}

    /// `apply` gets how far the slice is in: 0 is gone, 1 at rest.
    Tween Run(std::function<void(float)> apply);

    bool _show;

private:
    float _time;
    Ease _ease;
};

} // namespace VORN::Tarnox
