/*
 * Picks a frame for each flip-book input by its share of elapsed time and sets it on the bound
 * image.
 */
#include "foundation/animation/StoryboardMixerBehaviour.h"

#include "engine/ui/Image.h"
#include "foundation/animation/StoryboardBehaviour.h"

namespace VORN {

void StoryboardMixerBehaviour::ProcessFrame(Object* binding, std::span<const SequenceInput> inputs) {
    auto* image = dynamic_cast<RawImage*>(binding);
    if (!image) {
        return;
    }
    for (const SequenceInput& input : inputs) {
        const auto* book = dynamic_cast<const StoryboardBehaviour*>(input.Behaviour.get());
        // Inputs of another type or without frames are skipped, which leaves the texture as it was
        // and keeps count - 1 from being -1.
        if (book && !book->Frames.empty()) {
            const int count = static_cast<int>(book->Frames.size());
            image->SetTexture(book->Frames[std::min(FloorToInt(input.Time * count / input.Duration), count - 1)]);
        }
    }
}

} // namespace VORN
