/*
 * Passes the additive and multiplier amounts to the entering runner's motor; the trigger is a
 * reference, so it may sit elsewhere.
 */
#include "runner/character/triggers/SpeedTrigger.h"

#include "runner/character/CharacterInfo.h"

namespace VORN::Tarnox {

void SpeedTrigger::OnCreate() {
    _trigger->OnCharacterEnter.Add(
        this, [this](Ref<CharacterMotor> motor) { motor->AddSpeedBoost(_additiveAmount, _multiplerAmount); });
}

VORN_REFLECT(SpeedTrigger, Component) {
    FIELDS(_trigger, _additiveAmount, _multiplerAmount);
}

} // namespace VORN::Tarnox
