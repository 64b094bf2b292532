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

/// Shows or hides every target at once, and is done before the start returns.
class InstantTransition : public Transition {
protected:
    explicit InstantTransition(bool show) : _show(show) {}

private:
    void DoTransition(AnimationTargets& targets) override;

    bool _show;
};

class InstantShowTransition final : public InstantTransition {
public:
    InstantShowTransition() : InstantTransition(true) {}
};

class InstantHideTransition final : public InstantTransition {
public:
    InstantHideTransition() : InstantTransition(false) {}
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

/// Grows the default target from nothing in game time, or shrinks it to nothing in real time.
class ScaleTransition : public TweenedTransition {
protected:
    using TweenedTransition::TweenedTransition;

private:
    void DoTransition(AnimationTargets& targets) override;
};

class ScaleShowTransition final : public ScaleTransition {
public:
    explicit ScaleShowTransition(float time, Ease ease = Ease::OutQuad) : ScaleTransition(true, time, ease) {}
};

class ScaleHideTransition final : public ScaleTransition {
public:
    explicit ScaleHideTransition(float time, Ease ease = Ease::OutQuad) : ScaleTransition(false, time, ease) {}
};

enum class SlideDirection { Left, Right, Up, Down };

/// Slides all targets in from one side of the screen, or out to it, through their `NormalizedPositionPropagator`s,
/// in real time.
class SlideTransition : public TweenedTransition {
protected:
    SlideTransition(bool show, float time, SlideDirection direction, Ease ease);

private:
    void DoTransition(AnimationTargets& targets) override;

    Vec2 _side; ///< Where a target lies when it is out, in shares of the canvas.
};

class SlideShowTransition final : public SlideTransition {
public:
    SlideShowTransition(float time, SlideDirection direction, Ease ease = Ease::OutQuad)
        : SlideTransition(true, time, direction, ease) {}
};

class SlideHideTransition final : public SlideTransition {
public:
    SlideHideTransition(float time, SlideDirection direction, Ease ease = Ease::OutQuad)
        : SlideTransition(false, time, direction, ease) {}
};

/// One target of an animator transition, until its clip says that it has ended.
struct AnimatorAndEventPair {
    Ref<VORN::Animator> Animator;
    Ref<AnimationTargetEvents> Events;
    std::string Trigger; ///< The animator's trigger that plays the clip.
};

/// Sets a trigger on each target's animator, and is done when every target's `AnimationTargetEvents` has said so.
/// A trigger that the animator lacks gives its instant one.
class AnimateTransition : public Transition {
protected:
    AnimateTransition(bool in, std::string trigger) : _trigger(std::move(trigger)), _in(in) {}

private:
    void DoTransition(AnimationTargets& targets) override;
    void Start(SceneObject& target);
    void HandleDone(const AnimatorAndEventPair& pair);
    std::string TriggerFor(const Animator& animator) const;

    std::string _trigger;
    bool _in;
    std::vector<AnimatorAndEventPair> _pairs; ///< Those still running.
};

class AnimateInTransition final : public AnimateTransition {
public:
    explicit AnimateInTransition(std::string trigger) : AnimateTransition(true, std::move(trigger)) {}
};

class AnimateOutTransition final : public AnimateTransition {
public:
    explicit AnimateOutTransition(std::string trigger) : AnimateTransition(false, std::move(trigger)) {}
};

} // namespace VORN::Tarnox
