#pragma once

#include <memory>

#include "engine/animation/Sequencer.h"

namespace VORN {

/// Plays flip-books on the RawImage that it is bound to.
struct StoryboardTrack final : SequenceTrack {
    std::unique_ptr<SequenceMixer> CreateMixer() const override;
};

} // namespace VORN
