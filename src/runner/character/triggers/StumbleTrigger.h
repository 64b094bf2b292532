#pragma once

#include "runner/character/CharacterStumble.h"
#include "runner/character/DeathCause.h"
#include "runner/character/triggers/CharacterTrigger.h"

namespace VORN::Tarnox {

/// Trips the runner without stopping it, as a bush does.
class StumbleTrigger final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Trip(Ref<CharacterMotor> motor);

    Ref<CharacterTrigger> _trigger;
    DeathCauseType _deathCauseType = DeathCauseType::Unknown;
    Ref<EntityType> _entityType;
};

} // namespace VORN::Tarnox
