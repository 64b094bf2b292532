#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/EngineEvent.h"
#include "meta/crew/animation/CharacterAnimationEventInfo.h"

namespace VORN::Tarnox {

/// The events of one clip. Each fires at most once a loop; of several at one time, only the first.
struct AnimationClipEventInfo {
    Shared<AnimationClip> Clip;
    float MinimumTriggerWeight = 1;
    std::vector<CharacterAnimationEventInfo> Events; ///< In order of time, once loaded.
    bool TriggerOnExit = false; ///< Leaving the state fires those that are due, whatever the weight.

    void OnAfterDeserialize();
};

} // namespace VORN::Tarnox
