#pragma once

#include "engine/animation/Ease.h"
#include "ui/transitions/AnimationTargets.h"
#include "ui/transitions/Transition.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
