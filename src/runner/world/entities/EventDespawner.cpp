/*
 * Hears one raise of its channel, waits out the delay, then sets the flag that the inherited
 * polling takes as its signal to despawn.
 */
#include "runner/world/entities/EventDespawner.h"

#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

void EventDespawner::Init() {
    // A flag left from earlier use would despawn at the next `Update`.
    _eventTriggered = false;
    _eventChannel->AddListener(this, &EventDespawner::HandleEvent);
}

void EventDespawner::HandleEvent() {
    _eventChannel->RemoveListeners(this);
    StartRoutine(TriggerLater());
}

Routine EventDespawner::TriggerLater() {
    co_await WaitSeconds{_delay};
    _eventTriggered = true;
}

VORN_REFLECT(EventDespawner, AutoDespawner) {
    FIELDS(_eventChannel, _delay);
}

} // namespace VORN::Tarnox
