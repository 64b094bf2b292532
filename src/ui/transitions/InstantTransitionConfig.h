/*
 * The config for a slice that appears and vanishes without animation; both transitions finish
 * within their start call.
 */
#pragma once

#include "ui/transitions/SlideShowTransition.h"
#include "ui/transitions/Transition.h"
#include "ui/transitions/TransitionConfig.h"

namespace VORN::Tarnox {

class InstantTransitionConfig final : public TransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override;
    Shared<Transition> GetHideTransition() const override;
};

} // namespace VORN::Tarnox
