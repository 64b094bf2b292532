/*
 * Adds a boolean, false by default, to a normalized state time.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "meta/crew/animation/AnimatorTimeEventInfo.h"

namespace VORN::Tarnox {

struct AnimatorTimeBoolEventInfo : AnimatorTimeEventInfo {
    bool State = false;
};

} // namespace VORN::Tarnox
