/*
 * Registers the propagators' common base as an abstract type.
 */
#include "ui/transitions/RootPropagator.h"

#include "engine/ui/Canvas.h"

namespace VORN::Tarnox {

VORN_REFLECT(RootPropagator, Component) {
    type.Abstract();
}

} // namespace VORN::Tarnox
