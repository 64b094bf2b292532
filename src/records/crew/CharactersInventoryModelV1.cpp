/*
 * Stores the selected character under "selected" and the owned ones under "owned", as
 * `CharactersInventoryModel` does.
 */
#include "records/crew/CharactersInventoryModelV1.h"
#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharactersInventoryModelV1, ModelBase) {
    FIELD(SelectedCharacter, SerializedAs("selected"));
    FIELD(OwnedCharacters, SerializedAs("owned"));
}

} // namespace VORN::Tarnox
