/*
 * Registers the panel and propagator lists as reflected fields.
 */
#include "ui/transitions/AnimationPropagator.h"

#include "engine/ui/Canvas.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnimationPropagator, Component) {
    FIELDS(Panels, Propagators);
}

} // namespace VORN::Tarnox
