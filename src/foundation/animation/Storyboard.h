#pragma once

#include "engine/animation/Sequencer.h"

namespace VORN {

class Texture;

/// The pages of a flip-book.
struct StoryboardBehaviour final : SequenceBehaviour {
    std::vector<Shared<Texture>> Frames;
};

/// Spreads its frames evenly over its duration. It neither blends nor loops.
struct StoryboardClip final : SequenceClip {
    StoryboardBehaviour Template;

    std::unique_ptr<SequenceBehaviour> CreateBehaviour() const override;
};

/// Applies every clip in turn whatever its weight, so the last one that has frames decides.
struct StoryboardMixerBehaviour final : SequenceMixer {
    void ProcessFrame(Object* binding, std::span<const SequenceInput> inputs) override;
};

/// Plays flip-books on the RawImage that it is bound to.
struct StoryboardTrack final : SequenceTrack {
    std::unique_ptr<SequenceMixer> CreateMixer() const override;
};

} // namespace VORN
