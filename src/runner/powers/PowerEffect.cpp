/*
 * Gives effects the main character, looked up anew on each call; it has to exist by then.
 */
#include "runner/powers/PowerEffect.h"

#include "core/Reflect.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"

namespace VORN::Tarnox {

CharacterInfo& PowerEffect::Character() {
    return *System<MainCharacterSystem>().MainCharacter();
}

VORN_REFLECT(PowerEffect, Component) {}

} // namespace VORN::Tarnox
