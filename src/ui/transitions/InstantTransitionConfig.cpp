/*
 * Hands out a new instant transition per call, one kind for showing and another for hiding. There
 * are no settings, so no fields are registered.
 */
#include "ui/transitions/InstantTransitionConfig.h"

#include "core/Reflect.h"
#include "ui/transitions/InstantHideTransition.h"
#include "ui/transitions/InstantShowTransition.h"

namespace VORN::Tarnox {

Shared<Transition> InstantTransitionConfig::GetShowTransition() const {
    return New<InstantShowTransition>();
}
Shared<Transition> InstantTransitionConfig::GetHideTransition() const {
    return New<InstantHideTransition>();
}
VORN_REFLECT(InstantTransitionConfig, TransitionConfig) {}

} // namespace VORN::Tarnox
