/*
 * Pairs a clip event type with an event that carries a reference to such a type.
 */
#pragma once

#include "foundation/animation/AnimationClipEventType.h"

namespace VORN {

using AnimationClipEvent = EngineEvent<Ref<AnimationClipEventType>>;

struct AnimationClipEventEntry {
    // The type is qualified because the member has the same name.
    Ref<VORN::AnimationClipEventType> AnimationClipEventType;
    AnimationClipEvent OnAnimationClipEvent;
};

} // namespace VORN
