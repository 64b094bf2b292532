#pragma once

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/crew/CharacterData.h"
#include "records/crew/DefaultCharactersData.h"
#include "records/crew/OutfitData.h"

namespace VORN::Tarnox {

/// The game-data section "characters". Character ids are matched exactly.
struct CharacterDataCollection : std::enable_shared_from_this<CharacterDataCollection> {
    void RegisterReferences();
    const OrderedMap<std::string, Shared<CharacterData>>& GetCharacters() const { return Characters; }
    Shared<CharacterData> GetCharacter(std::string_view characterId) const {
        return characterId.empty() ? nullptr : Characters.ValueOr(characterId);
    }
    Shared<OutfitData> GetOutfit(std::string_view characterId, std::string_view outfitId) const;

    /// For the content injector: the first adds the outfits of a known character to it, the second replaces it.
    void AddCharacters(const std::vector<Shared<CharacterData>>& data);
    static void AddCharacters(const std::vector<Shared<CharacterData>>& data, CharacterDataCollection& collection);

    Shared<DefaultCharactersData> DefaultCharacters = New<DefaultCharactersData>(); ///< What a new profile starts with.
    /// Required; by character id, which is the character's own.
    OrderedMap<std::string, Shared<CharacterData>> Characters; ///< Required; by character id.
};

} // namespace VORN::Tarnox
