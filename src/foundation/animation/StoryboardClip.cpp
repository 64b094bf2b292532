/*
 * Makes a behaviour from the clip's template by copying it, so later changes to the template do
 * not reach it.
 */
#include "foundation/animation/StoryboardClip.h"

#include "core/Reflect.h"

namespace VORN {

std::unique_ptr<SequenceBehaviour> StoryboardClip::CreateBehaviour() const {
    return std::make_unique<StoryboardBehaviour>(Template);
}

VORN_REFLECT(StoryboardClip, SequenceClip) {
    FIELDS(Template);
}

} // namespace VORN
