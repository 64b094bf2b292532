/*
 * Makes a new slide on each call. Both directions get the same side and duration, so a view leaves
 * towards the side it came from, with its own ease.
 */
#include "ui/transitions/SlideTransitionConfig.h"

#include "core/Reflect.h"
#include "ui/transitions/SlideHideTransition.h"

namespace VORN::Tarnox {

Shared<Transition> SlideTransitionConfig::GetShowTransition() const {
    return New<SlideShowTransition>(time, SlideDirection, ShowEase);
}
Shared<Transition> SlideTransitionConfig::GetHideTransition() const {
    return New<SlideHideTransition>(time, SlideDirection, HideEase);
}
VORN_REFLECT(SlideTransitionConfig, ScriptedTransitionConfig) {
    FIELD(SlideDirection);
}

} // namespace VORN::Tarnox
