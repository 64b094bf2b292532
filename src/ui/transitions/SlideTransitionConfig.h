#pragma once

#include "ui/transitions/ScriptedTransitionConfig.h"
#include "ui/transitions/SlideShowTransition.h"
#include "ui/transitions/Transition.h"

namespace VORN::Tarnox {

/// Slides all targets in from one side of the screen and out to it, through their `NormalizedPositionPropagator`s.
class SlideTransitionConfig final : public ScriptedTransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override;
    Shared<Transition> GetHideTransition() const override;

    Tarnox::SlideDirection SlideDirection = SlideDirection::Left;
};

} // namespace VORN::Tarnox
