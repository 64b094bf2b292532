/*
 * Gives derived configs one duration for both directions and a separate ease for each; it stays
 * abstract, since it makes no transitions itself.
 */
#pragma once

#include "ui/transitions/SlideShowTransition.h"
#include "ui/transitions/Transition.h"
#include "ui/transitions/TransitionConfig.h"

namespace VORN::Tarnox {

class ScriptedTransitionConfig : public TransitionConfig {
public:
    float time = 0; ///< Seconds.
    Ease ShowEase = Ease::OutQuad;
    Ease HideEase = Ease::OutQuad;
};

} // namespace VORN::Tarnox
