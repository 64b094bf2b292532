/*
 * When the runner enters the trigger on the same object, hands `_speed` to its motor as a fixed
 * speed boost.
 */
#include "runner/character/triggers/SpeedPad.h"

#include "runner/character/CharacterInfo.h"
#include "runner/character/triggers/CharacterTrigger.h"

namespace VORN::Tarnox {

void SpeedPad::OnCreate() {
    GetComponent<CharacterTrigger>()->OnCharacterEnter.Add(
        this, [this](Ref<CharacterMotor> motor) { motor->SetFixedSpeedBoost(_speed); });
}

VORN_REFLECT(SpeedPad, Component) {
    FIELD(_speed);
}

} // namespace VORN::Tarnox
