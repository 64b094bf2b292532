/*
 * Ties the default characters to their JSON names. Only the token characters are required and
 * declared as character keys; a starting entry may also name an outfit, as in "character.outfit",
 * which is no such key.
 */
#include "records/crew/DefaultCharactersData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(DefaultCharactersData) {
    FIELD(StartingCharacterIDs, SerializedAs("startingCharacters"));
    FIELD(FacebookLoginCharacterID, SerializedAs("facebookLoginCharacter"));
    FIELD(FirstIAPCharacterID, SerializedAs("firstIAPCharacter"));
    FIELD(TokenCharacterIds, SerializedAs("tokenCharacters"), RequiredAttribute(), ArrayMinItemsAttribute(1),
          TypedKeyReference<CharacterData>());
}

} // namespace VORN::Tarnox
