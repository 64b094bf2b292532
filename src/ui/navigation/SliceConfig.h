#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN::Tarnox {

class Slice;
class TransitionConfig;

/// One slice of a view. In data it may be just the template's id.
struct SliceConfig {
    const std::string& SliceName() const;

    Ref<Tarnox::Slice> Slice; ///< The template.
    bool OverrideViewShowTransition = false;
    bool OverrideViewHideTransition = false;
    Ref<TransitionConfig> ShowTransitionConfig; ///< Used only with its override.
    Ref<TransitionConfig> HideTransitionConfig;
};

} // namespace VORN::Tarnox
