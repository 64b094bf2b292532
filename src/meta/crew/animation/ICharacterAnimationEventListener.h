/*
 * Defines the call that carries an event type to its receiver.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/EngineEvent.h"
#include "meta/crew/animation/CharacterAnimationEventType.h"

namespace VORN::Tarnox {

class ICharacterAnimationEventListener {
public:
    virtual void OnEventTriggered(Ref<CharacterAnimationEventType> eventType) = 0;

protected:
    // Protected and not virtual, so outside code cannot delete a listener through this interface.
    ~ICharacterAnimationEventListener() = default;
};

} // namespace VORN::Tarnox
