#pragma once

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/crew/CharacterData.h"

namespace VORN::Tarnox {

struct DefaultCharactersData {
    /// Null for an id that names no character.
    const std::vector<Shared<CharacterData>>& TokenCharacters() const {
        return KeyReference<CharacterData>::GetArray(_cacheKey, TokenCharacterIds);
    }

    /// "character" or "character.outfit"; an unknown character alone throws at start.
    std::vector<std::string> StartingCharacterIDs; ///< "character" or "character.outfit", owned from the first start.
    std::string FacebookLoginCharacterID;          ///< Given for signing in with Facebook; unknown or empty gives none.
    /// The character that the store's first-purchase offers show and sell; unknown or empty shows none.
    std::string FirstIAPCharacterID;
    /// One or more; their token outfits set how many tokens loot still gives. Unknown ones count nothing.
    std::vector<std::string> TokenCharacterIds;

private:
    ReferenceCacheKey _cacheKey;
};

} // namespace VORN::Tarnox
