/*
 * Reflects the list of frames that a flip-book adds to its base.
 */
#include "foundation/animation/StoryboardBehaviour.h"

#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(StoryboardBehaviour) {
    FIELDS(Frames);
}

} // namespace VORN
