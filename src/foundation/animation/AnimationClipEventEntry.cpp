/*
 * Makes the type and its event known to reflection by name.
 */
#include "foundation/animation/AnimationClipEventEntry.h"

namespace VORN {

VORN_REFLECT(AnimationClipEventEntry) {
    FIELDS(AnimationClipEventType, OnAnimationClipEvent);
}

} // namespace VORN
