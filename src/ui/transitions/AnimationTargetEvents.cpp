/*
 * Registers both fire methods with reflection, so that clips can call them.
 */
#include "ui/transitions/AnimationTargetEvents.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnimationTargetEvents, Component) {
    METHODS(FireAnimateInDoneEvent, FireAnimateOutDoneEvent);
}

} // namespace VORN::Tarnox
