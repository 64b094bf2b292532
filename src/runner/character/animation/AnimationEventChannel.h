/*
 * Gives AnimationEventBridge a second type name, with no behaviour added.
 */
#pragma once

#include "runner/character/animation/AnimationEventBridge.h"

namespace VORN::Tarnox {

class AnimationEventChannel final : public AnimationEventBridge {};

} // namespace VORN::Tarnox
