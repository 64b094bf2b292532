/*
 * Keeps owned characters in their V1 shape, so that the model migrators can upgrade them.
 */
#pragma once

#include "records/crew/CharactersInventoryModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyCharactersInventory {
    CharacterOutfitIdentifier SelectedCharacter;
    std::vector<Shared<OwnedCharacterStateV1>> OwnedCharacters;
};

} // namespace VORN::Tarnox
