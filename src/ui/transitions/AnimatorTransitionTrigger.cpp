/*
 * Registers the asset's trigger name as a reflected field.
 */
#include "ui/transitions/AnimatorTransitionTrigger.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnimatorTransitionTrigger, DataAsset) {
    FIELD(Trigger);
}

} // namespace VORN::Tarnox
