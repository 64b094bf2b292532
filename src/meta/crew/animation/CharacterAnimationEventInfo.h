/*
 * Pairs an event type with the inherited normalized time, by which
 * `CharacterAnimationEventTrigger` sorts and searches these entries.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/EngineEvent.h"
#include "meta/crew/animation/AnimatorTimeEventInfo.h"
#include "meta/crew/animation/CharacterAnimationEventType.h"

namespace VORN::Tarnox {

struct CharacterAnimationEventInfo : AnimatorTimeEventInfo {
    Ref<CharacterAnimationEventType> EventType;
};

} // namespace VORN::Tarnox
