#pragma once

#include <memory>

#include "foundation/animation/StoryboardBehaviour.h"

namespace VORN {

/// Spreads its frames evenly over its duration. It neither blends nor loops.
struct StoryboardClip final : SequenceClip {
    StoryboardBehaviour Template;

    std::unique_ptr<SequenceBehaviour> CreateBehaviour() const override;
};

} // namespace VORN
