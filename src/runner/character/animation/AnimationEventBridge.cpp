/*
 * Registers the event and the method that raises it with reflection.
 */
#include "runner/character/animation/AnimationEventBridge.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnimationEventBridge, Component) {
    FIELD(Event);
    METHOD(Raise);
}

} // namespace VORN::Tarnox
