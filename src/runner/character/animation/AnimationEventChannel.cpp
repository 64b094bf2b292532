/*
 * Registers the channel under its own name, adding nothing to its base.
 */
#include "runner/character/animation/AnimationEventChannel.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnimationEventChannel, AnimationEventBridge) {}

} // namespace VORN::Tarnox
