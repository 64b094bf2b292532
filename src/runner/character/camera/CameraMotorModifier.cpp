/*
 * Gives derived modifiers the runner's motor and a way to choose settings by the ability in use.
 * The character system is looked up at first need, unless one was assigned.
 */
#include "runner/character/camera/CameraMotorModifier.h"

#include "foundation/common/SystemProvider.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/CharacterMotor.h"

namespace VORN::Tarnox {

CharacterMotor& CameraMotorModifier::Motor() {
    if (!_mainCharacterSystem) {
        _mainCharacterSystem = SystemProvider::Instance()->GetSystem<MainCharacterSystem>();
    }
    return *_mainCharacterSystem->MainCharacter()->Motor();
}

// Kept out of the header because the template there sees just a forward declaration of the motor,
// while this call needs the full type.
bool CameraMotorModifier::IsInUse(const CharacterMotor& motor, const CharacterAbilityBlueprint* ability) {
    return motor.Abilities().IsInUse(ability);
}

VORN_REFLECT(CameraMotorModifier, CameraModifier) {
    FIELD(_mainCharacterSystem);
}

} // namespace VORN::Tarnox
