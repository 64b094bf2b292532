/*
 * Registers the sound relay with reflection, so that it can be called by name.
 */
#include "runner/character/animation/AnimationEventBroadcaster.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnimationEventBroadcaster, Component) {
    METHOD(PlayKeyframeAnimation);
}

} // namespace VORN::Tarnox
