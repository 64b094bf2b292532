#include "ui/transitions/TransitionConfig.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

Shared<Transition> InstantTransitionConfig::GetShowTransition() const {
    return New<InstantShowTransition>();
}
Shared<Transition> InstantTransitionConfig::GetHideTransition() const {
    return New<InstantHideTransition>();
}
Shared<Transition> ScaleTransitionConfig::GetShowTransition() const {
    return New<ScaleShowTransition>(time, ShowEase);
}
Shared<Transition> ScaleTransitionConfig::GetHideTransition() const {
    return New<ScaleHideTransition>(time, HideEase);
}
Shared<Transition> SlideTransitionConfig::GetShowTransition() const {
    return New<SlideShowTransition>(time, SlideDirection, ShowEase);
}
Shared<Transition> SlideTransitionConfig::GetHideTransition() const {
    return New<SlideHideTransition>(time, SlideDirection, HideEase);
}
Shared<Transition> AnimatorTransitionConfig::GetShowTransition() const {
    return New<AnimateInTransition>(InTrigger ? InTrigger->Trigger : "");
}
Shared<Transition> AnimatorTransitionConfig::GetHideTransition() const {
    return New<AnimateOutTransition>(OutTrigger ? OutTrigger->Trigger : "");
}

VORN_ENUM(SlideDirection, Left, Right, Up, Down);
VORN_REFLECT(TransitionConfig, DataAsset) {
    FIELD(Offset);
}
VORN_REFLECT(InstantTransitionConfig, TransitionConfig) {}
VORN_REFLECT(ScriptedTransitionConfig, TransitionConfig) {
    FIELDS(time, ShowEase, HideEase);
}
VORN_REFLECT(ScaleTransitionConfig, ScriptedTransitionConfig) {}
VORN_REFLECT(SlideTransitionConfig, ScriptedTransitionConfig) {
    FIELD(SlideDirection);
}
VORN_REFLECT(AnimatorTransitionTrigger, DataAsset) {
    FIELD(Trigger);
}
VORN_REFLECT(AnimatorTransitionConfig, TransitionConfig) {
    FIELDS(InTrigger, OutTrigger);
}

} // namespace VORN::Tarnox
