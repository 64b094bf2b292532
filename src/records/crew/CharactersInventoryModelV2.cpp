/*
 * Stores the selection under "selected" and the keyed characters under "owned".
 */
#include "records/crew/CharactersInventoryModelV2.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharactersInventoryModelV2, ModelBase) {
    FIELD(SelectedCharacter, SerializedAs("selected"));
    FIELD(OwnedCharacters, SerializedAs("owned"));
}

} // namespace VORN::Tarnox
