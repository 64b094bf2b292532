/*
 * Ties a teleport effect to the motor's lane changes: Initialize subscribes, Cleanup unsubscribes,
 * and Enter switches the state and restarts its clock.
 */
#include "runner/powers/boards/TeleportEffectController.h"

#include "core/Reflect.h"
#include "runner/character/CharacterInfo.h"
#include "runner/world/CharacterMotorEvents.h"

namespace VORN::Tarnox {

void TeleportEffectController::Initialize(CharacterInfo& character) {
    _character = &character;
    CharacterMotorEvents& events = character.Motor()->Events();
    // Removed before they are added, so a repeated Initialize leaves one handler per event, not
    // two.
    events.OnLaneChangeStarted.RemoveAll(this);
    events.OnLaneChangeFinished.RemoveAll(this);
    events.OnLaneChangeStarted.Add(this, &TeleportEffectController::OnLaneChangingStarted);
    events.OnLaneChangeFinished.Add(this, &TeleportEffectController::OnLaneChangingFinished);
}

void TeleportEffectController::Cleanup() {
    // Without an earlier Initialize there is nothing to unsubscribe from.
    if (!_character)
        return;
    CharacterMotorEvents& events = _character->Motor()->Events();
    events.OnLaneChangeStarted.RemoveAll(this);
    events.OnLaneChangeFinished.RemoveAll(this);
}

void TeleportEffectController::Enter(TeleportEffectState state) {
    _teleportState = state;
    _timer = 0;
}

VORN_REFLECT(TeleportEffectController, Component) {}

} // namespace VORN::Tarnox
