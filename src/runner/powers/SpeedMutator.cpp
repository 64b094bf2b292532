/*
 * Gives the main runner's motor a movement ability while the mutator is on, with the mutator
 * manager registered as the ability's user.
 */
#include "runner/powers/SpeedMutator.h"

#include "foundation/common/SystemProvider.h"
#include "records/AppManagers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/CharacterMotorAbilities.h"
#include "runner/character/motor/MovementAbility.h"
#include "runner/character/motor/MovementAbilityInstance.h"

namespace VORN::Tarnox {

void SpeedMutator::Enable() {
    const MovementAbilityValues values{.MinSpeedAddition{true, _minAddition}, .MaxSpeedAddition{true, _maxAddition}};
    CharacterMotor& motor = *SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter()->Motor();
    _ability = motor.Abilities().AddAbility(New<MovementAbilityInstance>(values, ID));
    // Disable must pass this same user, or the registration would stay in place.
    _ability->RegisterUser(&AppManagers::Mutators());
    _ability->SetT(_startT);
}

// Without an earlier Enable there is no ability to let go of, and nothing happens.
void SpeedMutator::Disable() {
    if (_ability)
        _ability->UnregisterUser(&AppManagers::Mutators());
}

} // namespace VORN::Tarnox
