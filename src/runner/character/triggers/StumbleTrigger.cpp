/*
 * Makes the entering runner stumble through the character info beside its motor; the impact is
 * fixed as frontal and central, while cause and entity type are authored.
 */
#include "runner/character/triggers/StumbleTrigger.h"

#include "runner/character/CharacterInfo.h"

namespace VORN::Tarnox {

void StumbleTrigger::OnCreate() {
    _trigger->OnCharacterEnter.Add(this, &StumbleTrigger::Trip);
}

void StumbleTrigger::Trip(Ref<CharacterMotor> motor) {
    motor->GetComponent<CharacterInfo>()->Stumble()->Stumble(
        {_deathCauseType, HorizontalImpactType::Frontal, VerticalImpactType::Center, _entityType});
}

VORN_REFLECT(StumbleTrigger, Component) {
    FIELDS(_trigger, _deathCauseType, _entityType);
}

} // namespace VORN::Tarnox
