/*
 * Places a trigger box `_distance` back from its object and raises the entry event for colliders
 * with a motor; no state is kept, so re-entry raises it again.
 */
#include "runner/character/triggers/ProximityTrigger.h"

#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/triggers/CharacterTrigger.h"

namespace VORN::Tarnox {

void ProximityTrigger::OnCreate() {
    AddCharacterTriggerBox(Owner(), Axis::Back * _distance, GetBoxSize());
}

void ProximityTrigger::OnTriggerEnter(Collider& other) {
    if (const Ref<CharacterMotor> motor = other.GetComponent<CharacterMotor>()) {
        OnCharacterEnter.Raise(motor);
    }
}

VORN_REFLECT(ProximityTrigger, TriggerBase) {
    FIELD(_distance);
}

} // namespace VORN::Tarnox
