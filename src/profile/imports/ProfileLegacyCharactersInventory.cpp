/*
 * Maps the selected character with its outfit, and the owned characters, to the old JSON keys.
 */
#include "profile/imports/ProfileLegacyCharactersInventory.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyCharactersInventory) {
    FIELD(SelectedCharacter, SerializedAs("selectedCharacter"));
    FIELD(OwnedCharacters, SerializedAs("ownedCharacters"));
}

} // namespace VORN::Tarnox
