#pragma once

#include "engine/animation/Ease.h"
#include "ui/transitions/AnimationTargets.h"
#include "ui/transitions/Transition.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
