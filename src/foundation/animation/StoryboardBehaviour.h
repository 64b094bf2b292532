#pragma once

#include "engine/animation/Sequencer.h"

namespace VORN {

class Texture;

/// The pages of a flip-book.
struct StoryboardBehaviour final : SequenceBehaviour {
    std::vector<Shared<Texture>> Frames;
};

} // namespace VORN
