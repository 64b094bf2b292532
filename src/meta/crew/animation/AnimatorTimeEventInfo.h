#pragma once

#include "engine/animation/Animator.h"

namespace VORN::Tarnox {

/// A moment of a state.
struct AnimatorTimeEventInfo {
    float Time = 0; ///< Normalized state time.
};

} // namespace VORN::Tarnox
