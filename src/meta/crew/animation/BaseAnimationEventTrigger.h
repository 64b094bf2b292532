/*
 * Joins the engine's state callbacks to the trigger interface, so that derived behaviours can
 * override the callbacks and report through one shared listener.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/EngineEvent.h"
#include "meta/crew/animation/ICharacterAnimationEventListener.h"
#include "meta/crew/animation/ICharacterAnimationEventTrigger.h"

namespace VORN::Tarnox {

/// A state behaviour that tells a listener of events.
class BaseAnimationEventTrigger : public StateBehaviour, public ICharacterAnimationEventTrigger {
public:
    void SetListener(Ref<ICharacterAnimationEventListener> listener) override;

protected:
    bool _debug = false;
    // Empty until `SetListener` is called; `CharacterAnimationEventTrigger` fires nothing while it
    // is.
    Ref<ICharacterAnimationEventListener> _listener;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
