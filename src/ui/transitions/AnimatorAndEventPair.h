#pragma once

#include "engine/animation/Ease.h"
#include "ui/transitions/AnimationTargetEvents.h"
#include "ui/transitions/AnimationTargets.h"

namespace VORN {
class Animator;
} // namespace VORN

namespace VORN::Tarnox {

/// One target of an animator transition, until its clip says that it has ended.
struct AnimatorAndEventPair {
    Ref<VORN::Animator> Animator;
    Ref<AnimationTargetEvents> Events;
    std::string Trigger; ///< The animator's trigger that plays the clip.
};

} // namespace VORN::Tarnox
