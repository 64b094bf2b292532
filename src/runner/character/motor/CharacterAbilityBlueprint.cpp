/*
 * Registers the abstract base of ability assets, with the id as its field.
 */
#include "runner/character/motor/CharacterAbilityBlueprint.h"

#include "foundation/common/ToggleValue.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharacterAbilityBlueprint, DataAsset) {
    type.Abstract();
    FIELD(_abilityId);
}

} // namespace VORN::Tarnox
