#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/EngineEvent.h"
#include "meta/crew/animation/CharacterAnimationEventType.h"

namespace VORN::Tarnox {

/// A response, wired in data, to one kind of event.
class CharacterAnimationEventHandler {
public:
    void OnEventTriggered(Ref<CharacterAnimationEventType> eventType) const;

private:
    VORN_REFLECTED;

    Ref<CharacterAnimationEventType> _eventType;
    EngineEvent<> _onTriggered;
};

} // namespace VORN::Tarnox
