/*
 * Creates a new transition per call from the trigger asset for that direction. Either asset may be
 * unset, and the transition itself picks a fallback when an animator lacks the trigger.
 */
#include "ui/transitions/AnimatorTransitionConfig.h"

#include "core/Reflect.h"
#include "ui/transitions/AnimateInTransition.h"
#include "ui/transitions/AnimateOutTransition.h"

namespace VORN::Tarnox {

Shared<Transition> AnimatorTransitionConfig::GetShowTransition() const {
    return New<AnimateInTransition>(InTrigger ? InTrigger->Trigger : "");
}
Shared<Transition> AnimatorTransitionConfig::GetHideTransition() const {
    return New<AnimateOutTransition>(OutTrigger ? OutTrigger->Trigger : "");
}
VORN_REFLECT(AnimatorTransitionConfig, TransitionConfig) {
    FIELDS(InTrigger, OutTrigger);
}

} // namespace VORN::Tarnox
