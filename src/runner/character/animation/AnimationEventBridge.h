#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/animation/AnimationSelectors.h"

namespace VORN::Tarnox {

// The rest are called by the events of clips.

/// Passes a clip's event on to responses wired in data.
class AnimationEventBridge : public Component {
public:
    void Raise() { Event.Raise(); }

    EngineEvent<> Event;
};

} // namespace VORN::Tarnox
