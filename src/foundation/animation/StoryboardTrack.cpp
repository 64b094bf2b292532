/*
 * Supplies the mixer that turns the track's clips into textures, and reflects the track with no
 * fields of its own.
 */
#include "foundation/animation/StoryboardTrack.h"

#include "core/Reflect.h"
#include "foundation/animation/StoryboardMixerBehaviour.h"

namespace VORN {

std::unique_ptr<SequenceMixer> StoryboardTrack::CreateMixer() const {
    return std::make_unique<StoryboardMixerBehaviour>();
}

VORN_REFLECT(StoryboardTrack, SequenceTrack) {}

} // namespace VORN
