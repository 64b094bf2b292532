/*
 * Registers the slide directions as a reflected enum, and the start delay that configs inherit.
 */
#include "ui/transitions/TransitionConfig.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(SlideDirection, Left, Right, Up, Down);
VORN_REFLECT(TransitionConfig, DataAsset) {
    FIELD(Offset);
}

} // namespace VORN::Tarnox
