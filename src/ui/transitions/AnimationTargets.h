#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// The objects of a slice that its transitions move. At rest each lies at its parent's centre, unscaled.
class AnimationTargets : public Component {
public:
    void ResetAnimationTargets();

    Ref<RectTransform> DefaultTarget; ///< The main panel, which scale transitions act on.
    std::vector<Ref<RectTransform>> AllTargets;
};

} // namespace VORN::Tarnox
