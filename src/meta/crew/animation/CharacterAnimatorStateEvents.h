#pragma once

#include "engine/animation/Animator.h"
#include "meta/crew/animation/AnimationClipEventInfo.h"

namespace VORN::Tarnox {

/// An outfit's replacement for the events of one state.
struct CharacterAnimatorStateEvents {
    std::string State;
    std::vector<AnimationClipEventInfo> EventsByClip;
};

} // namespace VORN::Tarnox
