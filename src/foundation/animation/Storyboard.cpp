/*
 * Shows flip-books on an image: the track makes the mixer, each clip makes a behaviour holding its
 * frames, and the mixer picks a frame by the clip's time.
 */
#include "foundation/animation/Storyboard.h"

#include "core/Reflect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace VORN {

std::unique_ptr<SequenceBehaviour> StoryboardClip::CreateBehaviour() const {
    // The behaviour gets its own copy of the frame list; the textures themselves are shared.
    return std::make_unique<StoryboardBehaviour>(Template);
}

std::unique_ptr<SequenceMixer> StoryboardTrack::CreateMixer() const {
    return std::make_unique<StoryboardMixerBehaviour>();
}

void StoryboardMixerBehaviour::ProcessFrame(Object* binding, std::span<const SequenceInput> inputs) {
    auto* image = dynamic_cast<RawImage*>(binding);
    if (!image) {
        return;
    }
    for (const SequenceInput& input : inputs) {
        const auto* book = dynamic_cast<const StoryboardBehaviour*>(input.Behaviour.get());
        if (book && !book->Frames.empty()) {
            const int count = static_cast<int>(book->Frames.size());
            // Four frames over 2 seconds: time 1.2 gives 2.4, so index 2. Time 2 gives 4, which
            // min brings back to 3, the last.
            image->SetTexture(book->Frames[std::min(FloorToInt(input.Time * count / input.Duration), count - 1)]);
        }
    }
}

VORN_REFLECT(StoryboardBehaviour) {
    FIELDS(Frames);
}

VORN_REFLECT(StoryboardClip, SequenceClip) {
    FIELDS(Template);
}

VORN_REFLECT(StoryboardTrack, SequenceTrack) {}

} // namespace VORN
