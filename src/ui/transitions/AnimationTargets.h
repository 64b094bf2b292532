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

/// Beside a target's animator: its clips call these methods to say that they have ended.
class AnimationTargetEvents : public Component {
public:
    void FireAnimateInDoneEvent() { OnAnimateInDone.Raise(); }
    void FireAnimateOutDoneEvent() { OnAnimateOutDone.Raise(); }

    Event<> OnAnimateInDone;
    Event<> OnAnimateOutDone;
};

} // namespace VORN::Tarnox
