/*
 * Starts the power-up flash at a random angle whenever one of several event channels is raised.
 * All the channels share one handler.
 */
#include "runner/world/effects/PowerupPickupAnimation.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

void PowerupPickupAnimation::StartAnimation() {
    _graphics->SetEulerAngles({0, 0, EngineRandom::Range(0.0f, 360.0f)});
    // The animator needs a trigger of exactly this name.
    _animator->SetTrigger("Play");
}

void PowerupPickupAnimation::OnEnable() {
    for (const Ref<EventChannel>& channel : _powerupPickupEvents) {
        channel->AddListener(this, &PowerupPickupAnimation::StartAnimation);
    }
}

// Undoes OnEnable channel by channel, so the list must not change in between.
void PowerupPickupAnimation::OnDisable() {
    for (const Ref<EventChannel>& channel : _powerupPickupEvents) {
        channel->RemoveListeners(this);
    }
}

VORN_REFLECT(PowerupPickupAnimation, Component) {
    FIELDS(_powerupPickupEvents, _animator, _graphics);
}

} // namespace VORN::Tarnox
