/*
 * Holds the selected character with its outfit, and the owned characters by string key. It shares
 * the identifier "characters" with `CharactersInventoryModel`, but its entries have no expiry
 * wrapper.
 */
#pragma once

#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/crew/OwnedCharacterStateV1.h"
#include "records/profile/ExpirableValue.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

class CharactersInventoryModelV2 : public ModelBase {
public:
    std::string_view Identifier() const override { return "characters"; }
    std::string_view FileName() const override { return {}; }

    CharacterOutfitIdentifier SelectedCharacter;
    OrderedMap<std::string, Shared<OwnedCharacterStateV1>> OwnedCharacters;
};

} // namespace VORN::Tarnox
