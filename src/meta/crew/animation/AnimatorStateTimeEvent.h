/*
 * Binds one event type to a normalized state time, hooks the update and exit callbacks of the
 * state, and relies on the base class for the listener.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/EngineEvent.h"
#include "meta/crew/animation/BaseAnimationEventTrigger.h"
#include "meta/crew/animation/CharacterAnimationEventType.h"

namespace VORN::Tarnox {

/// Fires one event on each pass through its state.
class AnimatorStateTimeEvent final : public BaseAnimationEventTrigger {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    void Fire();

    Ref<CharacterAnimationEventType> _eventType;
    // On this scale 0 is the start of the state and 0.5 is halfway through it.
    float _triggerTime = 0; ///< Normalized.
    bool _triggerOnEarlyExit = true;
    bool _triggered = false;
};

} // namespace VORN::Tarnox
