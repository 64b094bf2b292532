#pragma once

#include "ui/transitions/AnimatorTransitionTrigger.h"
#include "ui/transitions/SlideShowTransition.h"
#include "ui/transitions/Transition.h"
#include "ui/transitions/TransitionConfig.h"

namespace VORN::Tarnox {

/// Sets a trigger on each target's animator, and waits for every target's `AnimationTargetEvents`.
class AnimatorTransitionConfig final : public TransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override;
    Shared<Transition> GetHideTransition() const override;

    Ref<AnimatorTransitionTrigger> InTrigger;
    Ref<AnimatorTransitionTrigger> OutTrigger;
};

} // namespace VORN::Tarnox
