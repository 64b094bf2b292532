#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Beside a target's animator: its clips call these methods to say that they have ended.
class AnimationTargetEvents : public Component {
public:
    void FireAnimateInDoneEvent() { OnAnimateInDone.Raise(); }
    void FireAnimateOutDoneEvent() { OnAnimateOutDone.Raise(); }

    Event<> OnAnimateInDone;
    Event<> OnAnimateOutDone;
};

} // namespace VORN::Tarnox
