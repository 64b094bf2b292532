#pragma once

#include "ui/transitions/Transition.h"

namespace VORN::Tarnox {

/// How slices enter and leave. Each call makes a new transition.
class TransitionConfig : public DataAsset {
public:
    virtual Shared<Transition> GetShowTransition() const = 0;
    virtual Shared<Transition> GetHideTransition() const = 0;

    float Offset = 0; ///< Real seconds to wait before the transition starts.
};

class InstantTransitionConfig final : public TransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override;
    Shared<Transition> GetHideTransition() const override;
};

class ScriptedTransitionConfig : public TransitionConfig {
public:
    float time = 0; ///< Seconds.
    Ease ShowEase = Ease::OutQuad;
    Ease HideEase = Ease::OutQuad;
};

/// Grows and shrinks the default target. It grows in game time: a view that opens while the game is paused needs
/// another kind, or it would never end and input would stay blocked.
class ScaleTransitionConfig final : public ScriptedTransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override;
    Shared<Transition> GetHideTransition() const override;
};

/// Slides all targets in from one side of the screen and out to it, through their `NormalizedPositionPropagator`s.
class SlideTransitionConfig final : public ScriptedTransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override;
    Shared<Transition> GetHideTransition() const override;

    Tarnox::SlideDirection SlideDirection = SlideDirection::Left;
};

class AnimatorTransitionTrigger : public DataAsset {
public:
    std::string Trigger;
};

/// Sets a trigger on each target's animator, and waits for every target's `AnimationTargetEvents`.
class AnimatorTransitionConfig final : public TransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override;
    Shared<Transition> GetHideTransition() const override;

    Ref<AnimatorTransitionTrigger> InTrigger;
    Ref<AnimatorTransitionTrigger> OutTrigger;
};

} // namespace VORN::Tarnox
