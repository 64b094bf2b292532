/*
 * Casts the object a clip passes to an event type, then raises the general event and, after it,
 * the event of each entry that matches.
 */
#include "foundation/animation/AnimationEventsHandler.h"

namespace VORN {

void AnimationEventsHandler::Animator_OnAnimationClipEvent(Object* argument) {
    const Ref<AnimationClipEventType> kind = dynamic_cast<AnimationClipEventType*>(argument);
    if (!kind) {
        return;
    }
    OnAnimationClipEvent.Raise(kind);
    for (const AnimationClipEventEntry& entry : AnimationClipEventEntries) {
        // The loop goes on after a match, so several entries of one kind all respond, in list
        // order.
        if (entry.AnimationClipEventType == kind) {
            entry.OnAnimationClipEvent.Raise(kind);
        }
    }
}

VORN_REFLECT(AnimationEventsHandler, Component) {
    FIELDS(OnAnimationClipEvent, AnimationClipEventEntries);
    METHODS(Animator_OnAnimationClipEvent);
}

} // namespace VORN
