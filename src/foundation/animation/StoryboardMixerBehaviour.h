#pragma once

#include <span>

#include "engine/animation/Sequencer.h"

namespace VORN {

/// Applies every clip in turn whatever its weight, so the last one that has frames decides.
struct StoryboardMixerBehaviour final : SequenceMixer {
    void ProcessFrame(Object* binding, std::span<const SequenceInput> inputs) override;
};

} // namespace VORN
