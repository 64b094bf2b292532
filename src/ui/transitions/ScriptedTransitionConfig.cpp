/*
 * Registers the duration and the two eases, so derived configs need to list only what they add.
 */
#include "ui/transitions/ScriptedTransitionConfig.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ScriptedTransitionConfig, TransitionConfig) {
    FIELDS(time, ShowEase, HideEase);
}

} // namespace VORN::Tarnox
