#pragma once

#include "ui/transitions/AnimationTargets.h"
#include "ui/transitions/AnimatorAndEventPair.h"
#include "ui/transitions/Transition.h"

namespace VORN {
class Animator;
} // namespace VORN

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
