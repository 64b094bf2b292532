#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/EngineEvent.h"
#include "meta/crew/animation/ICharacterAnimationEventListener.h"

namespace VORN::Tarnox {

/// What tells a listener of events.
class ICharacterAnimationEventTrigger {
public:
    virtual void SetListener(Ref<ICharacterAnimationEventListener> listener) = 0;

protected:
    ~ICharacterAnimationEventTrigger() = default;
};

} // namespace VORN::Tarnox
