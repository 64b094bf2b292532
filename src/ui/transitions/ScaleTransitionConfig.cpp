/*
 * Makes a new scale transition on each call; both directions share the inherited `time`, but each
 * has its own ease. It adds no reflected fields to those of its base.
 */
#include "ui/transitions/ScaleTransitionConfig.h"

#include "core/Reflect.h"
#include "ui/transitions/ScaleHideTransition.h"
#include "ui/transitions/ScaleShowTransition.h"

namespace VORN::Tarnox {

Shared<Transition> ScaleTransitionConfig::GetShowTransition() const {
    return New<ScaleShowTransition>(time, ShowEase);
}
Shared<Transition> ScaleTransitionConfig::GetHideTransition() const {
    return New<ScaleHideTransition>(time, HideEase);
}
VORN_REFLECT(ScaleTransitionConfig, ScriptedTransitionConfig) {}

} // namespace VORN::Tarnox
